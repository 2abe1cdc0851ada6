#pragma once

#include "app/games/scratch/scratch_surface.h"

namespace platform {
class CanvasText;
}

namespace ProjectApp {

/// The foil of one cell of the paid card. It is silent, and finishes as soon as its last check point is gone.
class PayScratchComponent : public ScratchSurface {
public:
    PayScratchComponent() : ScratchSurface(/*radius=*/30, /*sparePoints=*/0) {}

    void ReadTemplate(const TemplateFields& fields) override;

private:
    void OnAttached() override;
    void OnCleared() override { finish_callback(); }

    /// Optional: it shows a sample number from the start.
    Ref<CanvasText> text;
};

}  // namespace ProjectApp
