/*
 * Advances small timed effects on scene objects: a delayed callback, a shake along a curve, a flat
 * colour blend and a steady spin. The first three can take their settings from a template. Motion
 * and waiting add up `Time::Delta`, so their pace does not hang on the frame rate.
 */
#include "framework/ui/world/effect_components.h"

#include <cmath>

#include "framework/core/time/coroutine_mgr.h"
#include "platform/engine/object_template.h"
#include "platform/engine/time.h"

namespace AstrolithPlugin {

void EffectTask::Reset() {
    currTime = 0;
    isTime = false;
}

void EffectTask::ReadTemplate(const TemplateFields& fields) {
    fields.Read("duration", duration);
}

void EffectTask::OnFirstFrame() {
    // A zero duration never starts the timer: the callback runs in the first frame itself.
    isTime = duration != 0;
    if (!isTime) taskFunc(Owner());
}

void EffectTask::OnFrame() {
    if (!isTime) return;
    currTime += Time::Delta();
    if (currTime + Time::kTolerance < duration) return;
    // Cleared before the call, so the timer is already at rest whatever the callback does.
    isTime = false;
    taskFunc(Owner());
}

Ref<ShakePositionData> ShakePositionData::Decode(const Bytes& file) {
    const auto data = Make<ShakePositionData>();
    data->bytes = file;
    const Json json = Json::Parse(data->Text());
    // Without the key the default straight line from 0 to 1 stays.
    if (const Json* keys = json.Find("shakeCurve")) data->shakeCurve = Curve::Read(*keys);
    return data;
}

void MPBFillColor::SetProperty(Color fillColor, float fillPhase) {
    SetProperty(fillColor);
    SetProperty(fillPhase);
}

void MPBFillColor::ReadTemplate(const TemplateFields& fields) {
    fields.Read("color", color);
    fields.Read("phase", phase);
}

}  // namespace AstrolithPlugin

namespace Astrolith {

void ShakePosition::Shake() {
    if (!isInShake && shakeData) StartRoutine(RunShake(shakeData));
}

void ShakePosition::ReadTemplate(const TemplateFields& fields) {
    fields.ReadAsset("shakeData", shakeData);
    fields.Read("direction", direction);
    fields.Read("duration", duration);
    fields.Read("magnitude", magnitude);
}

Routine ShakePosition::RunShake(Ref<AstrolithPlugin::ShakePositionData> data) {
    isInShake = true;
    Transform& transform = Owner()->transform;
    // Taken once: turning the object mid-shake does not bend the path, and moves made by others
    // are overwritten.
    const Vec3 start = transform.localPosition;
    const Vec3 shakeDirection = transform.Rotation() * direction;
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Time::Delta();
        // With a duration of 0 the loop runs once, at rate 1, without dividing by zero.
        const float rate = duration > 0 ? elapsed / duration : 1;
        transform.localPosition = start + shakeDirection * (data->shakeCurve.ValueAt(rate) * magnitude);
        co_await YieldConst::WaitForFrameEnd;
    }
    isInShake = false;
    transform.localPosition = start;
}

}  // namespace Astrolith

void Rotate::OnFrame() {
    constexpr float kDegreesPerSecond = 100;
    // Wrapping keeps the angle small, so float precision holds: 359 plus 2 becomes 1.
    angle.y = std::fmod(angle.y + platform::Time::Delta() * kDegreesPerSecond, 360.0f);
    Owner()->transform.SetEulerAngles(angle);
}
