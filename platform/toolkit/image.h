#pragma once

#include <string>

#include "platform/engine/texture.h"
#include "platform/toolkit/widget.h"

namespace platform {

/// A texture with the borders that keep their size when it is stretched.
struct Picture {
    Ref<Texture> texture;
    Insets slices;
};

/// Shows a picture of a package.
class Image : public Widget {
public:
    enum class Fit : std::uint8_t { Stretch, Contain, Cover, None };

    Picture picture;
    Fit fit = Fit::Stretch;
    Color tint = Color::White();
    /// Rounds the picture's corners.
    float radius = 0;
    bool flipX = false;
    bool flipY = false;

    std::optional<Vec2> NaturalSize() const override;

protected:
    Touch TouchRole() const override;
    void DrawContent(DrawList& list, const Paint& paint) override;
};

/// Shows a picture that the code chooses.
class Loader : public Image {
public:
    Loader() { fit = Fit::Contain; }

    /// Empty while it shows a texture or nothing.
    const std::string& URL() const { return url_; }
    /// An item address ("ui://...") or a resource path. An empty one clears the loader; so does one that
    /// names no picture, with a warning.
    void SetURL(const std::string& url);
    void SetTexture(Ref<Texture> texture);

private:
    std::string url_;
};

}  // namespace platform
