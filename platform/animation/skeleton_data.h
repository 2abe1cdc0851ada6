#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/engine/texture.h"

namespace platform {

/// Bones that carry pictures, and keyframed animations of them. The format is in assets/templates/README.md.
class SkeletonData : public Asset {
public:
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, kChannelCount };
    using BonePose = std::array<float, kChannelCount>;

    struct Bone {
        std::string name;
        /// The index of an earlier bone, or -1.
        int parent = -1;
        BonePose setup{0, 0, 0, 1, 1, 1};
        Ref<Texture> picture;
        Vec2 pivot{0.5f, 0.5f};
    };

    struct Key {
        float time = 0;
        float value = 0;
        /// Of the way to this key from the one before.
        Ease ease = Ease::Linear;
    };

    struct Curve {
        std::size_t bone = 0;
        Channel channel = X;
        /// At least one, in order of time.
        std::vector<Key> keys;

        float ValueAt(float time) const;
    };

    struct Cue {
        float time = 0;
        std::string name;
    };

    struct Animation {
        float duration = 0;
        std::vector<Curve> curves;
        std::vector<Cue> cues;
    };

    static constexpr std::string_view kExtensions = ".json";
    static Ref<SkeletonData> Decode(const Bytes& file);

    /// Back to front.
    std::vector<Bone> bones;
    std::map<std::string, Animation> animations;
};

}  // namespace platform
