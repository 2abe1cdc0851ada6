#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/ref.h"
#include "platform/engine/geometry.h"

namespace platform {

class TextLayout;
class Texture;

/// What a drawn thing inherits from whatever holds it.
struct Paint {
    /// From the thing's own coordinates (y down) to screen pixels from the top left.
    Matrix transform;
    /// Multiplied into every pixel; its alpha fades the thing.
    Color tint = Color::White();
    bool grey = false;
    /// Adds light instead of covering: sparks and glows.
    bool additive = false;

    /// The paint of something placed by `local` inside this one.
    Paint Inside(const Matrix& local, Color localTint = Color::White()) const {
        return {transform * local, tint * localTint, grey, additive};
    }
    bool operator==(const Paint&) const = default;
};

struct Corners {
    /// At most half of the shorter side, which gives a pill.
    float radius = 0;
    /// The ellipse that touches all four sides, whatever the radius.
    bool ellipse = false;

    bool AreSharp() const { return radius <= 0 && !ellipse; }
    bool operator==(const Corners&) const = default;
};

struct PictureStyle {
    /// Nine-slice borders in texture pixels: they keep their size while the middle stretches.
    Insets slices;
    /// Masks the picture, as for a round portrait.
    Corners corners;
    bool flipX = false;
    bool flipY = false;

    bool operator==(const PictureStyle&) const = default;
};

struct ShapeStyle {
    Color fill = Color::White();
    Corners corners;
    /// The line runs inside the shape's edge.
    float lineWidth = 0;
    Color line = Color::Black();

    bool operator==(const ShapeStyle&) const = default;
};

/// Where things lie in the stack: by depth, then by order, then as they were added. From the back:
///  - each camera with what it sees, at the camera's depth (the main camera's is 0);
///  - the toolkit's stage at `kStage`, each of its windows at its own sorting order, and between two
///    windows any canvas whose `stageOrder` asks for it;
///  - overlay canvases, then the host's toasts and ads.
struct DrawOrder {
    static constexpr float kStage = 10;
    static constexpr float kOverlay = 1000;
    static constexpr float kHost = 2000;

    float depth = 0;
    float order = 0;

    bool operator==(const DrawOrder&) const = default;
};

struct DrawCommand {
    enum class Kind : std::uint8_t { Picture, Shape, Text };

    Kind kind = Kind::Shape;
    DrawOrder order;
    Paint paint;
    /// In the coordinates of `paint.transform`.
    Rect rect;
    /// In screen pixels.
    Rect clip;
    PictureStyle picture;
    ShapeStyle shape;
    Ref<Texture> texture;
    std::uint32_t textureVersion = 0;
    Ref<TextLayout> text;
};

/// Everything one frame shows, as plain data. It is filled anew every frame, which is cheap: the renderer
/// compares it with the last one and paints only what differs. Invisible things are dropped as they come.
class DrawList {
public:
    explicit DrawList(Vec2 screenSize = {});

    Vec2 ScreenSize() const { return screenSize_; }
    /// Empties the list and resets its order and clips.
    void Reset(Vec2 screenSize);

    /// Holds for what is added from now on.
    void SetOrder(DrawOrder order) { order_ = order; }

    /// Narrows drawing to the upright bounds of `rect` until the matching `PopClip`.
    void PushClip(const Matrix& transform, const Rect& rect);
    void PopClip();
    /// False when `rect` lies wholly outside the screen or the clip, so that a container can skip its
    /// content.
    bool IsVisible(const Matrix& transform, const Rect& rect) const;

    /// Stretches `texture` over `rect`; an empty handle draws nothing.
    void AddPicture(const Paint& paint, const Ref<Texture>& texture, const Rect& rect,
                    const PictureStyle& style = {});
    void AddShape(const Paint& paint, const Rect& rect, const ShapeStyle& style);
    /// `position` is the top left corner of the box that the text was laid out in.
    void AddText(const Paint& paint, const Ref<TextLayout>& text, Vec2 position = {});

    /// Back to front.
    const std::vector<DrawCommand>& Sorted();

private:
    DrawCommand* Add(DrawCommand::Kind kind, const Paint& paint, const Rect& rect);

    Vec2 screenSize_;
    DrawOrder order_;
    std::vector<Rect> clips_;
    std::vector<DrawCommand> commands_;
};

}  // namespace platform
