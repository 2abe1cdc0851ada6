#pragma once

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

    /// For `float`, `double` and `Vec2`. The last value applied is exactly `to`.
    template <class T>
    static Ref<Tween> To(T from, std::type_identity_t<T> to, float seconds,
                         std::type_identity_t<Action<T>> apply);

    /// Starts from the local scale that the object has when the tween begins.
    static Ref<Tween> Scale(const Ref<SceneObject>& object, Vec3 to, float seconds);
    /// Jolts the object `vibrato` times a second, each jolt within `randomness` degrees of opposite to the
    /// last.
    static Ref<Tween> Shake(const Ref<SceneObject>& object, float seconds, float strength, int vibrato,
                            float randomness, bool fadeOut = true);
    /// Takes over tweens that have not begun and runs them one after another, once.
    static Ref<Tween> Sequence(std::vector<Ref<Tween>> steps);

    /// Ends every tween where it stands.
    static void KillAll();

    Ref<Tween> SetEase(Ease ease);
    Ref<Tween> OnComplete(Action<> action);

    /// Ends it where it stands, without its completion call.
    void Kill();

protected:
    explicit Tween(float seconds) : seconds_(seconds) {}

    /// Once, before the first value is applied.
    virtual void Begin() {}
    virtual bool HasTarget() const { return true; }
    virtual void Apply(float /*easedProgress*/) {}
    /// Uses up to `seconds` and returns what is left after completing.
    virtual float Run(float seconds);
    void Complete();

private:
    friend class Engine;
    friend class SequenceTween;

    static Ref<Tween> Start(Ref<Tween> tween);
    static void AdvanceAll(float seconds);
    float Advance(float seconds);

    float seconds_;
    double elapsed_ = 0;
    Ease ease_ = kDefaultEase;
    bool begun_ = false;
    bool active_ = true;
    bool completed_ = false;
    bool inSequence_ = false;
    Action<> onComplete_;
};

}  // namespace platform
