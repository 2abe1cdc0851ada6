/*
 * Reads a skeleton from JSON and computes the values of its curves. Decoding takes the bones first
 * and in order, then the animations, so that bone names can be turned into indices which playback
 * uses directly. Unknown names and badly ordered or missing keys throw here, which lets the curve
 * lookup do without checks.
 */
#include "platform/animation/skeleton_data.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/json.h"
#include "platform/engine/resources.h"

namespace platform {
namespace {

using Bones = std::vector<SkeletonData::Bone>;

// In the order of `Channel`, because a name's position is cast to the enum.
constexpr std::array<std::string_view, SkeletonData::kChannelCount> kChannelNames{
    "x", "y", "rotation", "scaleX", "scaleY", "alpha"};

// The first bone of that name wins. When a parent is looked up only the bones read so far are
// passed, so a parent's index is lower than its child's and no cycle can form.
std::size_t IndexOfBone(const Bones& bones, const std::string& name) {
    const auto bone =
        std::find_if(bones.begin(), bones.end(), [&](const auto& other) { return other.name == name; });
    if (bone == bones.end()) throw std::runtime_error("No earlier bone is named " + name);
    return static_cast<std::size_t>(bone - bones.begin());
}

/// "scale" stands for both axes.
std::vector<SkeletonData::Channel> ChannelsNamed(const std::string& name) {
    if (name == "scale") return {SkeletonData::ScaleX, SkeletonData::ScaleY};
    const auto known = std::find(kChannelNames.begin(), kChannelNames.end(), name);
    if (known == kChannelNames.end()) throw std::runtime_error("A bone has no " + name);
    return {static_cast<SkeletonData::Channel>(known - kChannelNames.begin())};
}

SkeletonData::Bone ReadBone(const Json& entry, const Bones& earlier) {
    SkeletonData::Bone bone;
    for (const auto& [key, value] : entry.AsObject()) {
        if (key == "name") {
            bone.name = value.AsString();
        } else if (key == "parent") {
            bone.parent = static_cast<int>(IndexOfBone(earlier, value.AsString()));
        } else if (key == "pivot") {
            bone.pivot = {value.AsArray().at(0).AsFloat(), value.AsArray().at(1).AsFloat()};
        } else if (key == "picture") {
            bone.picture = Resources::Load<Texture>(value.AsString());
            if (!bone.picture) throw std::runtime_error("There is no picture " + value.AsString());
        } else {
            // Every other key must name a channel, so a misspelt key throws instead of being
            // ignored. Channels left out keep the defaults of `Bone`.
            for (const auto channel : ChannelsNamed(key)) bone.setup.at(channel) = value.AsFloat();
        }
    }
    return bone;
}

std::vector<SkeletonData::Key> ReadKeys(const Json& entries) {
    std::vector<SkeletonData::Key> keys;
    for (const Json& entry : entries.AsArray()) {
        const Json::Array& parts = entry.AsArray();
        // The third part is optional: `[0.5, 10]` is a linear key, and an unknown ease name gives
        // an empty result.
        const auto ease = parts.size() > 2 ? ParseEase(parts[2].AsString()) : Ease::Linear;
        if (!ease) throw std::runtime_error("There is no ease " + parts[2].AsString());
        const SkeletonData::Key key{parts.at(0).AsFloat(), parts.at(1).AsFloat(), *ease};
        // Equal times are allowed and make the value jump. Falling times would break the binary
        // search in `ValueAt`.
        if (!keys.empty() && key.time < keys.back().time) throw std::runtime_error("Keys are out of order");
        keys.push_back(key);
    }
    // `ValueAt` and the duration below both read a key without asking whether there is one.
    if (keys.empty()) throw std::runtime_error("A curve has no keys");
    return keys;
}

SkeletonData::Animation ReadAnimation(const Json& entry, const Bones& bones) {
    SkeletonData::Animation animation;
    for (const auto& [bone, curves] : entry["bones"].AsObject()) {
        for (const auto& [channels, keys] : curves.AsObject()) {
            for (const auto channel : ChannelsNamed(channels))
                animation.curves.push_back({IndexOfBone(bones, bone), channel, ReadKeys(keys)});
            // The curve just added ends with its latest key, so curves ending at 0.8 and 1.2 give
            // a duration of 1.2. For "scale" both curves have the same keys, and looking at one is
            // enough.
            animation.duration = std::max(animation.duration, animation.curves.back().keys.back().time);
        }
    }
    // Replaces the derived length. A longer one holds the last values until the pass ends, and a
    // shorter one cuts off later keys.
    if (const Json* duration = entry.Find("duration")) animation.duration = duration->AsFloat();
    if (const Json* cues = entry.Find("events")) {
        for (const Json& cue : cues->AsArray())
            animation.cues.push_back({cue.AsArray().at(0).AsFloat(), cue.AsArray().at(1).AsString()});
    }
    return animation;
}

}  // namespace

float SkeletonData::Curve::ValueAt(float time) const {
    // Finds the first key strictly after `time`; outside the keys the nearest value holds. Between
    // linear keys of 10 at 1 second and 20 at 3 seconds, time 1.5 is a quarter of the way and
    // gives 12.5. The divisor can't be 0, since `last.time <= time < next->time`, and of keys at
    // the same time the last one counts.
    const auto next =
        std::partition_point(keys.begin(), keys.end(), [time](const Key& key) { return key.time <= time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

Ref<SkeletonData> SkeletonData::Decode(const Bytes& file) {
    const Json json = Json::Parse(TextOf(file));
    auto data = Make<SkeletonData>();
    for (const Json& bone : json["bones"].AsArray()) data->bones.push_back(ReadBone(bone, data->bones));
    for (const auto& [name, animation] : json["animations"].AsObject())
        data->animations[name] = ReadAnimation(animation, data->bones);
    return data;
}

}  // namespace platform
