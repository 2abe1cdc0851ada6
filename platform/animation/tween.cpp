/*
 * Tweens are kept in one list for the process, and each pass advances those that no sequence has
 * taken over, then drops the ones that ended. An advance checks the target, begins the tween once
 * and applies its eased progress until its time is up. A sequence is a tween that advances its own
 * steps and hands unused time from one to the next. Killing and completing both make a tween
 * inactive; `completed_` tells them apart.
 */
#include "platform/animation/tween.h"

#include <algorithm>

#include "platform/base/frame.h"
#include "platform/base/process.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"

namespace platform {
namespace {

struct RunningTweens : ProcessWide<RunningTweens> {
    std::vector<Ref<Tween>> tweens;
};

template <class T>
T Between(const T& from, const T& to, float progress) {
    // Interpolating with a progress of 1 may miss `to` by a rounding error.
    return progress == 1 ? to : Lerp(from, to, progress);
}

template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(T from, T to, float seconds, Action<T> apply)
        : Tween(seconds), from_(from), to_(to), apply_(std::move(apply)) {}

private:
    bool HasTarget() const override { return static_cast<bool>(apply_); }
    void Apply(float progress) override { apply_(Between(from_, to_, progress)); }

    T from_;
    T to_;
    Action<T> apply_;
};

/// Changes one vector of an object's transform.
class TransformTween : public Tween {
public:
    TransformTween(const Ref<SceneObject>& object, Vec3 Transform::*field, Vec3 to, float seconds)
        : Tween(seconds), object_(object), field_(field), to_(to) {}

protected:
    virtual Vec3 ValueAt(Vec3 from, float progress) const { return Between(from, to_, progress); }

private:
    bool HasTarget() const override { return static_cast<bool>(object_); }
    // Read when the tween begins, not when it is made, so a later step of a sequence starts from
    // where the earlier ones left the object.
    void Begin() override { from_ = object_->transform.*field_; }
    void Apply(float progress) override { object_->transform.*field_ = ValueAt(from_, progress); }

    // Doesn't keep the object alive. `Advance` asks `HasTarget` before anything reads through it.
    Weak<SceneObject> object_;
    Vec3 Transform::*field_;
    Vec3 from_;
    Vec3 to_;
};

/// Moves through offsets, of which the first and the last are zero.
class ShakeTween final : public TransformTween {
public:
    ShakeTween(const Ref<SceneObject>& object, float seconds, std::vector<Vec3> offsets)
        : TransformTween(object, &Transform::localPosition, {}, seconds), offsets_(std::move(offsets)) {}

private:
    Vec3 ValueAt(Vec3 from, float progress) const override {
        const std::size_t last = offsets_.size() - 1;
        const float place = std::clamp(progress, 0.f, 1.f) * static_cast<float>(last);
        // At progress 1 the place is `last` itself, so the index is held one lower and the
        // fraction becomes 1. With 5 offsets, progress 0.6 is place 2.4: 0.4 of the way from
        // offset 2 to offset 3. There must be at least two offsets.
        const std::size_t index = std::min(static_cast<std::size_t>(place), last - 1);
        return from + Between(offsets_[index], offsets_[index + 1], place - static_cast<float>(index));
    }

    std::vector<Vec3> offsets_;
};

}  // namespace

class SequenceTween final : public Tween {
public:
    explicit SequenceTween(std::vector<Ref<Tween>> steps) : Tween(0), steps_(std::move(steps)) {
        // The steps are already in the running list, as the functions that make them start them.
        // The mark keeps `AdvanceAll` from advancing them as well.
        for (const Ref<Tween>& step : steps_) step->inSequence_ = true;
    }

private:
    float Run(float seconds) override {
        for (; next_ < steps_.size(); ++next_) {
            Tween& step = *steps_[next_];
            // With steps of 0.3 and 0.5 seconds, a first frame of 0.4 completes the first and
            // gives 0.1 to the second, so no time is lost between them.
            seconds = step.Advance(seconds);
            // Either the step needs more frames, or a callback has killed this sequence.
            if (step.active_ || !active_) return 0;
            // The step was killed or lost its target, so the sequence ends too, without its
            // completion call.
            if (!step.completed_) {
                Kill();
                return 0;
            }
        }
        Complete();
        return seconds;
    }

    std::vector<Ref<Tween>> steps_;
    std::size_t next_ = 0;
};

template <class T>
Ref<Tween> Tween::To(T from, std::type_identity_t<T> to, float seconds,
                     std::type_identity_t<Action<T>> apply) {
    return Start(Make<ValueTween<T>>(from, to, seconds, std::move(apply)));
}

// The template's body is visible only in this file, so these are the types that callers can link
// to.
template Ref<Tween> Tween::To<float>(float, float, float, Action<float>);
template Ref<Tween> Tween::To<double>(double, double, float, Action<double>);
template Ref<Tween> Tween::To<Vec2>(Vec2, Vec2, float, Action<Vec2>);

Ref<Tween> Tween::Scale(const Ref<SceneObject>& object, Vec3 to, float seconds) {
    return Start(Make<TransformTween>(object, &Transform::localScale, to, seconds));
}

Ref<Tween> Tween::Shake(const Ref<SceneObject>& object, float seconds, float strength, int vibrato,
                        float randomness, bool fadeOut) {
    // Two at least, so that one offset lies between the zeros at both ends. Half a second at 10 a
    // second makes 5 jolts and 6 offsets.
    const int jolts = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
    std::vector<Vec3> offsets(jolts + 1);
    float degrees = Random::Range(0.f, 360.f);
    for (int i = 1; i < jolts; ++i) {
        degrees += 180 + Random::Range(-randomness, randomness);
        // Fading from a strength of 10 over 5 jolts gives reaches of 8, 6, 4 and 2.
        const float reach =
            fadeOut ? strength * static_cast<float>(jolts - i) / static_cast<float>(jolts) : strength;
        offsets[i] = Vec3::From(Matrix::Rotation(degrees).Apply({reach, 0}));
    }
    // Linear keeps the jolts evenly spaced; the default ease would crowd them towards the start.
    return Start(Make<ShakeTween>(object, seconds, std::move(offsets)))->SetEase(Ease::Linear);
}

Ref<Tween> Tween::Sequence(std::vector<Ref<Tween>> steps) {
    return Start(Make<SequenceTween>(std::move(steps)));
}

Ref<Tween> Tween::Start(Ref<Tween> tween) {
    RunningTweens::Get().tweens.push_back(tween);
    return tween;
}

void Tween::KillAll() {
    for (const Ref<Tween>& tween : std::exchange(RunningTweens::Get().tweens, {})) tween->Kill();
}

void Tween::AdvanceAll(float seconds) {
    std::vector<Ref<Tween>>& tweens = RunningTweens::Get().tweens;
    // Callbacks may start tweens or kill them all, which changes the list. Walking a copy keeps
    // the loop valid, and new tweens wait for the next pass.
    const std::vector<Ref<Tween>> pass = tweens;
    for (const Ref<Tween>& tween : pass) {
        if (tween->inSequence_) continue;
        // A tween that throws would throw again on every frame.
        if (!Guarded("Tween", [&] { tween->Advance(seconds); })) tween->Kill();
    }
    // Steps leave the list as well, since their sequence holds them.
    std::erase_if(tweens, [](const Ref<Tween>& tween) { return !tween->active_ || tween->inSequence_; });
}

Ref<Tween> Tween::SetEase(Ease ease) {
    ease_ = ease;
    return RefOf(this);
}

Ref<Tween> Tween::OnComplete(Action<> action) {
    onComplete_ = std::move(action);
    return RefOf(this);
}

// `completed_` stays false, which is how a sequence learns that its step did not finish.
void Tween::Kill() {
    active_ = false;
    onComplete_ = {};
}

float Tween::Advance(float seconds) {
    if (!HasTarget()) Kill();
    if (!active_) return 0;
    if (!std::exchange(begun_, true)) Begin();
    return Run(seconds);
}

float Tween::Run(float seconds) {
    elapsed_ += seconds;
    const double leftOver = elapsed_ - seconds_;
    // The tolerance absorbs rounding in the summed frame times. A tween of 0 seconds also ends
    // here on its first run, so the division below never sees a zero length. After 0.35 of 0.3
    // seconds, 0.05 is returned.
    if (leftOver > -Time::kTolerance) {
        Apply(1);
        Complete();
        return static_cast<float>(std::max(leftOver, 0.0));
    }
    Apply(Eased(ease_, static_cast<float>(elapsed_ / seconds_)));
    return 0;
}

void Tween::Complete() {
    // Applying the end value may have killed it.
    if (!std::exchange(active_, false)) return;
    completed_ = true;
    // Moved out before the call, so it runs once at most and survives a callback that kills the
    // tween or sets a new action.
    if (const Action<> action = std::exchange(onComplete_, {})) action();
}

}  // namespace platform
