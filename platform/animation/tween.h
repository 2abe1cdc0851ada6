#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/base/delegate.h"
#include "platform/base/ref.h"
#include "platform/engine/geometry.h"

namespace platform {

class SceneObject;

/// A change over game time. It runs from the next tween pass of the frame loop on, whether or not anyone
/// keeps it, and ends without completing when the owner of what it changes is gone:
///
///     Tween::To(0.0, 100.0, 0.3f, {this, &LoadingUI::ShowValue})->SetEase(Ease::Linear)->OnComplete({this,
///     &LoadingUI::Done});
class Tween : public Object {
public:
    static constexpr Ease kDefaultEase = Ease::QuadOut;
    static constexpr int kForever = -1;
    /// Tweens need no scene object; this is the name reserved for one.
    static constexpr std::string_view kRootName = "[Tweens]";

    /// For `float`, `double`, `Vec2`, `Vec3` and `Color`. The last value applied is exactly `to`.
    template <class T>
    static Ref<Tween> To(T from, std::type_identity_t<T> to, float seconds,
                         std::type_identity_t<Action<T>> apply);

    /// These start from the local scale or position that the object has when they begin.
    static Ref<Tween> Scale(const Ref<SceneObject>& object, Vec3 to, float seconds);
    static Ref<Tween> Move(const Ref<SceneObject>& object, Vec3 to, float seconds);
    /// Jolts the object `vibrato` times a second, each jolt within `randomness` degrees of opposite to the
    /// last.
    static Ref<Tween> Shake(const Ref<SceneObject>& object, float seconds, float strength, int vibrato,
                            float randomness, bool fadeOut = true);
    /// Only waits, and then calls `action` when there is one.
    static Ref<Tween> Delay(float seconds, Action<> action = {});
    /// Takes over tweens that have not begun and runs them one after another, once.
    static Ref<Tween> Sequence(std::vector<Ref<Tween>> steps);

    /// Ends every tween where it stands.
    static void KillAll();

    Ref<Tween> SetEase(Ease ease);
    Ref<Tween> SetDelay(float seconds);
    /// Plays `count` times in all, or `kForever`; with `backAndForth` every second play runs backwards.
    Ref<Tween> SetLoops(int count, bool backAndForth = false);
    Ref<Tween> OnComplete(Action<> action);
    Ref<Tween> Pause();
    Ref<Tween> Play();

    /// Ends it where it stands, or with `complete` at its end value and with its completion call.
    void Kill(bool complete = false);
    /// Neither completed nor killed.
    bool IsActive() const { return active_; }

protected:
    explicit Tween(float seconds) : seconds_(seconds) {}

    /// Once, when the delay is over.
    virtual void Begin() {}
    virtual bool HasTarget() const { return true; }
    virtual void Apply(float /*easedProgress*/) {}
    virtual void JumpToEnd();
    /// Uses up to `seconds` and returns what is left after completing.
    virtual float Run(float seconds);
    void Complete();

private:
    friend class Engine;
    friend class SequenceTween;

    static Ref<Tween> Start(Ref<Tween> tween);
    static void AdvanceAll(float seconds);
    void BeginOnce();
    float Advance(float seconds);

    float seconds_;
    double elapsed_ = 0;
    float delay_ = 0;
    Ease ease_ = kDefaultEase;
    int loops_ = 1;
    bool backAndForth_ = false;
    bool begun_ = false;
    bool paused_ = false;
    bool active_ = true;
    bool completed_ = false;
    bool inSequence_ = false;
    Action<> onComplete_;
};

}  // namespace platform
