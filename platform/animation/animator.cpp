/*
 * Turns a controller's JSON into clips and layers of states, then plays them by writing curve
 * values straight into transforms. Clips are read first, because states refer to them by name.
 * Each frame, a layer advances its progress, poses the objects of its current clip, and enters the
 * next state if one is named and the pass is complete. Progress counts passes of the clip rather
 * than seconds, so 1 is the end of the first pass whatever the length.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/object_template.h"
#include "platform/engine/time.h"

namespace platform {
namespace {

/// `property` is a vector of the transform and one of its axes: "position.x".
MotionClip::Channel ReadChannel(const std::string& object, const std::string& property, const Json& keys) {
    // Names paired with member pointers, so that a channel stores where to write and no names of
    // axes are compared while playing.
    static constexpr std::pair<std::string_view, Vec3 Transform::*> kVectors[] = {
        {"position", &Transform::localPosition},
        {"rotation", &Transform::localEulerAngles},
        {"scale", &Transform::localScale}};
    static constexpr std::pair<char, float Vec3::*> kAxes[] = {
        {'x', &Vec3::x}, {'y', &Vec3::y}, {'z', &Vec3::z}};

    for (const auto& [vectorName, vector] : kVectors) {
        for (const auto& [axisName, axis] : kAxes) {
            if (property == Format("{0}.{1}", vectorName, axisName))
                return {object, vector, axis, Curve::Read(keys)};
        }
    }
    throw std::runtime_error("An object has no " + property);
}

Ref<MotionClip> ReadClip(const std::string& name, const Json& entry) {
    const auto clip = Make<MotionClip>(MotionClip{.name = name, .length = entry["length"].AsFloat()});
    // OnFrame divides by the length.
    if (clip->length <= 0) throw std::runtime_error("The clip " + name + " has no length");
    if (const Json* loops = entry.Find("loop")) clip->loops = loops->AsBool();
    for (const auto& [object, curves] : entry["objects"].AsObject()) {
        for (const auto& [property, keys] : curves.AsObject())
            clip->channels.push_back(ReadChannel(object, property, keys));
    }
    return clip;
}

}  // namespace

void Animator::SetController(const Ref<AnimController>& controller) {
    // Both lists are built aside and moved in only after all parsing has succeeded, which leaves
    // the old controller in place when something throws. Without a controller they stay empty, and
    // nothing plays.
    std::vector<Ref<MotionClip>> clips;
    std::vector<Layer> layers;
    if (controller) {
        const Json json = Json::Parse(controller->Text());
        for (const auto& [name, clip] : json["clips"].AsObject()) clips.push_back(ReadClip(name, clip));
        for (const Json& layer : json["layers"].AsArray()) layers.push_back(ReadLayer(layer, clips));
    }
    clips_ = std::move(clips);
    layers_ = std::move(layers);
}

bool Animator::Play(std::string_view state, std::size_t layer, float progress) {
    const auto index = layer < layers_.size() ? layers_[layer].Find(state) : std::nullopt;
    if (!index) return false;
    layers_[layer].current = *index;
    layers_[layer].progress = progress;
    return true;
}

Ref<MotionClip> Animator::CurrentClip(std::size_t layer) const {
    // ReadLayer rejects a layer without states, so the current index is valid.
    return layer < layers_.size() ? layers_[layer].states[layers_[layer].current].clip : nullptr;
}

float Animator::Progress(std::size_t layer) const {
    return layer < layers_.size() ? static_cast<float>(layers_[layer].progress) : 0;
}

void Animator::ReadTemplate(const TemplateFields& fields) {
    Ref<AnimController> controller;
    fields.ReadAsset("controller", controller);
    SetController(controller);
}

void Animator::OnFrame() {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        Layer& layer = layers_[i];
        const State& state = layer.states[layer.current];
        // A frame of 0.1 seconds adds 0.2 to the progress of a clip of 0.5 seconds.
        layer.progress += Time::Delta() / state.clip->length;
        Pose(*state.clip, layer.progress);
        // Comes after the pose, so that the finishing clip is still applied in this frame. Play
        // starts the next state at 0, dropping any progress beyond 1.
        if (!state.next.empty() && layer.progress >= 1 - Time::kTolerance) Play(state.next, i);
    }
}

std::optional<std::size_t> Animator::Layer::Find(std::string_view name) const {
    const auto state = std::ranges::find(states, name, &State::name);
    if (state == states.end()) return std::nullopt;
    return static_cast<std::size_t>(state - states.begin());
}

Animator::Layer Animator::ReadLayer(const Json& entries, const std::vector<Ref<MotionClip>>& clips) {
    Layer layer;
    for (const auto& [name, entry] : entries.AsObject()) {
        const std::string& clipName = entry["clip"].AsString();
        const auto clip = std::ranges::find(clips, clipName, &MotionClip::name);
        if (clip == clips.end()) throw std::runtime_error("There is no clip " + clipName);
        layer.states.push_back({name, *clip, entry.Find("next") ? entry["next"].AsString() : ""});
    }
    if (layer.states.empty()) throw std::runtime_error("A layer has no states");
    // Needs a pass of its own, since a state may name one that is listed after it.
    for (const State& state : layer.states) {
        if (!state.next.empty() && !layer.Find(state.next))
            throw std::runtime_error("There is no state " + state.next);
    }
    return layer;
}

void Animator::Pose(const MotionClip& clip, double progress) const {
    // A looping clip keeps the fraction, so 2.25 becomes 0.25; any other holds its last pose from
    // 1 on.
    const double pass = clip.loops ? progress - std::floor(progress) : std::min(progress, 1.0);
    for (const MotionClip::Channel& channel : clip.channels) {
        // Looked up anew each frame; a path that leads to no object is skipped.
        if (const Ref<SceneObject> object = Owner()->Find(channel.object))
            object->transform.*channel.vector.*channel.axis =
                channel.curve.ValueAt(static_cast<float>(pass) * clip.length);
    }
}

}  // namespace platform
