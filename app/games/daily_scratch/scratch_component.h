#pragma once

#include <array>

#include "app/games/scratch/card_objects.h"
#include "app/games/scratch/scratch_surface.h"

namespace platform {
class CanvasPicture;
class ParticleEmitter;
}  // namespace platform

namespace ProjectApp {

/// The surface of the daily and claim cards: nine symbols under one foil. Coins fly while it is rubbed; when
/// it has cleared it rings the winning symbols, and finishes two seconds later.
class ScratchComponent : public ScratchSurface {
public:
    /// From 1 to 5, row by row.
    using Symbols = std::array<int, 9>;
    static constexpr int kWinningSymbol = 1;

    ScratchComponent();

    /// Shows the face and the symbols of that card design.
    void setBoxImage(int id, const Symbols& symbols);

    void ReadTemplate(const TemplateFields& fields) override;

private:
    void OnAttached() override;
    void OnDisc(const ScratchCover::Dab& dab) override;
    void OnRepeatedPoint() override;
    void OnCleared() override;

    void PlayParticle();
    void ScheduleParticleStop();
    Routine ExecuteAfterTime(float seconds, Action<> action);

    Ref<CanvasPicture> bg;
    /// "i1" to "i9" of the template.
    std::array<Ref<CanvasPicture>, 9> cells_;
    RedCircleList redCircleList;
    /// Gone once the cover has cleared.
    Weak<ParticleEmitter> scratchParticle;
    /// An action of `ExecuteAfterTime` is pending, and further ones are dropped.
    bool interrupt = false;
};

}  // namespace ProjectApp
