#pragma once

#include <optional>
#include <set>
#include <vector>

#include "app/games/scratch/scratch_cover.h"
#include "platform/engine/scene_object.h"

namespace platform {
class CanvasRawPicture;
}

namespace ProjectApp {

/// A foil on a canvas that the finger rubs away, at most one disc a frame and the newest touch first. A touch
/// that a widget takes (a button, a pop-up's mask) does not reach it.
class ScratchSurface : public Component {
public:
    /// Runs once, when the surface is done.
    Action<> finish_callback;

    /// Clears the whole cover and finishes; only the first call does anything.
    void AutoScratch();
    /// Erases a disc around that point of the cover, unless one was erased there before. Answers whether it
    /// touched the cover.
    bool ChangePixelColorByCircle(Vec2 point);
    void changePixelColorByRect(int x, int y, int side);

    /// Both give pixels of the cover, from its top left.
    Vec2 ScreenPoint2Pixel(Vec2 screenPoint) const;
    Vec2 WorldPos2Pix(Vec3 worldPoint) const;

    const ScratchCover& Cover() const { return cover_.value(); }
    bool IsCleared() const { return _finishScratch; }

    void ReadTemplate(const TemplateFields& fields) override;

protected:
    /// The cover clears itself once no more than `sparePoints` check points are left.
    ScratchSurface(int radius, std::size_t sparePoints) : radius(radius), sparePoints_(sparePoints) {}

    void OnAttached() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    virtual void OnDisc(const ScratchCover::Dab&) {}
    /// The finger is where it has been before.
    virtual void OnRepeatedPoint() {}
    virtual void OnCleared() = 0;

    /// Loops the scratching sound for a second, unless it is playing.
    void PlayScratchSound();

    /// In pixels of the cover. These two count only until the component is attached.
    int radius;
    Color color = Color::Clear();

private:
    void SampleTouch();
    Routine PaintRoutine();
    void PaintNewestPoint();

    const std::size_t sparePoints_;
    Ref<CanvasRawPicture> _rawImage;
    std::optional<ScratchCover> cover_;
    bool _finishScratch = false;
    bool isPlay = false;
    /// The touches that wait to be painted, as a stack.
    std::vector<Vec2> _vector2s;
    /// The centres of the discs painted so far.
    std::set<Pos> _finishVector2s;
    /// The last frame's touch, while a stroke lasts.
    std::optional<Vec2> lastTouch_;
};

}  // namespace ProjectApp
