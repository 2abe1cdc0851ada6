/*
 * Fills a scratch card with pictures and plays its effects while the foil comes off. `setBoxImage`
 * sets the symbols and collects the winning cells for their rings. The surface's hooks then drive
 * the rest: discs play the sound and move the coin trail, and clearing the foil shows the rings
 * and, after a delay, calls `finish_callback`. `interrupt` is shared by the trail's methods and
 * allows one pending stop at a time.
 */
#include "app/games/daily_scratch/scratch_component.h"

#include "framework/core/time/timer_util.h"
#include "platform/animation/particles.h"
#include "platform/base/format.h"
#include "platform/engine/canvas.h"
#include "platform/engine/input.h"
#include "platform/engine/object_template.h"

namespace ProjectApp {
namespace {
constexpr int kDefaultRadius = 150;
constexpr std::size_t kSparePoints = 10;
constexpr float kOutOfSight = -10000;
constexpr float kTrailSeconds = 1;
constexpr float kRingDelay = 1;
constexpr float kRingScale = 1.5f;
// Counted from the clearing, like the ring delay, so the rings start 1 second before the callback.
constexpr float kFinishDelay = 2;
}  // namespace

ScratchComponent::ScratchComponent() : ScratchSurface(kDefaultRadius, kSparePoints) {}

void ScratchComponent::setBoxImage(int id, const Symbols& symbols) {
    for (std::size_t k = 0; k < symbols.size(); ++k) {
        cells_[k]->sprite = Resources::Load<Sprite>(Format("Sprite/scratch/{0}/img_{1}", id, symbols[k]));
        if (symbols[k] == kWinningSymbol) redCircleList.AddTo(cells_[k]->Owner());
    }
    bg->sprite = Resources::Load<Sprite>(Format("Sprite/scratch/{0}/bg", id));
}

void ScratchComponent::ReadTemplate(const TemplateFields& fields) {
    ScratchSurface::ReadTemplate(fields);
    fields.Read("radius", radius);
    fields.Read("color", color);
    fields.ReadLink("bg", bg);
    // The template counts from 1: cell 0 is linked as `i1`.
    for (std::size_t k = 0; k < cells_.size(); ++k) fields.ReadLink(Format("i{0}", k + 1), cells_[k]);
}

void ScratchComponent::OnAttached() {
    ScratchSurface::OnAttached();
    const Ref<SceneObject> trail = Resources::Load<ObjectTemplate>("prefab/Eff_coinTrail")
                                       ->Instantiate(Owner(), /*keepWorldPlacement=*/true);
    // Parked far to the side until `PlayParticle` moves it to the pointer.
    trail->transform.SetPosition({kOutOfSight, 0, 0});
    scratchParticle = trail->GetComponent<ParticleEmitter>();
}

void ScratchComponent::OnDisc(const ScratchCover::Dab& dab) {
    // The coins need a disc that covers check points, while the sound goes with every disc.
    if (dab.checkPoints > 0) PlayParticle();
    PlayScratchSound();
}

void ScratchComponent::OnRepeatedPoint() {
    if (scratchParticle && scratchParticle->IsPlaying()) ScheduleParticleStop();
}

void ScratchComponent::OnCleared() {
    redCircleList.Show(kRingScale, kRingDelay);
    TimerUtil::GlobalTimer()->AddTimer(kFinishDelay, {this, [this] { finish_callback(); }});
    if (scratchParticle) scratchParticle->Owner()->Destroy();
}

void ScratchComponent::PlayParticle() {
    if (!scratchParticle) return;
    Transform& trail = scratchParticle->Owner()->transform;
    trail.SetPosition(Camera::Main()->ScreenToWorldPoint(Vec3::From(Input::Get().PointerPosition())));
    // The coins are sized for the world, whatever the canvas's units have become.
    trail.SetScale(Vec3::All(1));
    scratchParticle->Play();
    ScheduleParticleStop();
}

void ScratchComponent::ScheduleParticleStop() {
    // A pending stop isn't postponed. With discs at 0 and 0.6 seconds the coins stop at about 1
    // second, and a later disc starts them again.
    if (interrupt) return;
    // The action is tied to the emitter, since `OnCleared` may destroy that during the wait.
    StartRoutine(ExecuteAfterTime(kTrailSeconds, {scratchParticle, [this] { scratchParticle->Stop(); }}));
}

Routine ScratchComponent::ExecuteAfterTime(float seconds, Action<> action) {
    interrupt = true;
    co_await Wait::Seconds(seconds);
    action();
    interrupt = false;
}

}  // namespace ProjectApp
