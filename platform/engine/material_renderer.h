#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "platform/engine/drawable.h"

namespace platform {

/// Values of material properties for one renderer alone.
struct PropertyBlock {
    /// The 32-bit FNV-1a hash of the property's name.
    static constexpr int IdOf(std::string_view name) {
        std::uint32_t hash = 2166136261;
        for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619;
        return static_cast<int>(hash);
    }

    std::map<int, Color> colors;
    std::map<int, float> numbers;
};

/// A drawable whose pictures go through the built-in material, which blends them towards a flat colour.
class MaterialRenderer : public Drawable {
public:
    /// The colour, and how far the pictures are blended towards it, from 0 to 1.
    static constexpr int kFillColor = PropertyBlock::IdOf("_FillColor");
    static constexpr int kFillPhase = PropertyBlock::IdOf("_FillPhase");

    /// Unlike disabling the component, hiding it lets its animation run on.
    bool visible = true;
    PropertyBlock properties;

protected:
    void AddPicture(DrawList& list, const Paint& paint, const Ref<Texture>& picture, const Rect& rect);

private:
    const Ref<Texture>& SilhouetteOf(const Texture& picture);

    /// By the id of their picture.
    std::map<std::uint64_t, Ref<Texture>> silhouettes_;
};

}  // namespace platform
