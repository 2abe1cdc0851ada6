#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/engine/asset.h"
#include "platform/engine/scene_object.h"

namespace platform {

/// Curves that move, turn and scale an object and its descendants.
struct MotionClip {
    struct Channel {
        /// The path of a descendant; "" is the animator's own object.
        std::string object;
        Vec3 Transform::*vector = nullptr;
        float Vec3::*axis = nullptr;
        Curve curve;
    };

    std::string name;
    /// Seconds, above 0.
    float length = 0;
    bool loops = false;
    std::vector<Channel> channels;
};

/// Plays the states of a controller, one at a time on each layer; where two layers move the same thing, the
/// later wins. The format is in assets/templates/README.md.
class Animator : public Component {
public:
    /// Starts each layer in its first state. Throws, changing nothing, when the file is faulty.
    void SetController(const Ref<AnimController>& controller);
    /// None without a controller.
    const std::vector<Ref<MotionClip>>& Clips() const { return clips_; }

    /// Enters the state, that many passes into its clip. False when the layer has no such state.
    bool Play(std::string_view state, std::size_t layer = 0, float progress = 0);
    /// Empty when there is no such layer.
    Ref<MotionClip> CurrentClip(std::size_t layer = 0) const;
    /// Passes of the clip since the state began; it goes on counting beyond 1.
    float Progress(std::size_t layer = 0) const;

    void ReadTemplate(const TemplateFields& fields) override;

protected:
    void OnFrame() override;

private:
    struct State {
        std::string name;
        Ref<MotionClip> clip;
        /// Entered when the clip has made one pass; empty for none.
        std::string next;
    };

    struct Layer {
        std::optional<std::size_t> Find(std::string_view name) const;

        /// At least one.
        std::vector<State> states;
        std::size_t current = 0;
        double progress = 0;
    };

    static Layer ReadLayer(const Json& entries, const std::vector<Ref<MotionClip>>& clips);
    void Pose(const MotionClip& clip, double progress) const;

    std::vector<Ref<MotionClip>> clips_;
    std::vector<Layer> layers_;
};

}  // namespace platform
