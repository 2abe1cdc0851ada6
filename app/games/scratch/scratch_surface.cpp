/*
 * Turns pointer strokes into erased discs on a foil. Each frame `OnFrame` pushes the touch, and
 * the points skipped since the last one, onto a stack, while a routine queues a paint job that
 * takes points off its top until one erases something. `OnFrame` also compares the check points
 * left with the spare number and clears the rest through `AutoScratch`.
 */
#include "app/games/scratch/scratch_surface.h"

#include <algorithm>
#include <cmath>

#include "app/games/scratch/main_thread_queue.h"
#include "framework/content/media/audio_mgr.h"
#include "framework/core/time/timer_util.h"
#include "platform/base/format.h"
#include "platform/engine/canvas.h"
#include "platform/engine/input.h"
#include "platform/engine/object_template.h"
#include "platform/toolkit/stage.h"

namespace ProjectApp {
namespace {

constexpr float kSoundSeconds = 1;
/// Beyond any screen. It keeps the arithmetic on a wild pointer position in range.
constexpr float kFarthestPixel = 10000;

Vec2 Bounded(Vec2 point) {
    return {std::clamp(point.x, -kFarthestPixel, kFarthestPixel),
            std::clamp(point.y, -kFarthestPixel, kFarthestPixel)};
}

void StopScratchSound() {
    if (const Ref<AudioMgr> audio = AudioMgr::Existing()) audio->StopOnceEffect();
}

}  // namespace

void ScratchSurface::AutoScratch() {
    // The flag is set before `OnCleared` runs, so a call made from there, or from a later
    // `OnFrame`, returns here.
    if (std::exchange(_finishScratch, true)) return;
    cover_->EraseAll();
    cover_->texture->Apply();
    OnCleared();
}

bool ScratchSurface::ChangePixelColorByCircle(Vec2 point) {
    point = Bounded(point);
    const Pos centre{TruncateToInt(point.x), TruncateToInt(point.y)};
    // The set holds whole pixels, so touches at 10.2 and 10.9 on the same row count as one centre.
    if (!_finishVector2s.insert(centre).second) {
        OnRepeatedPoint();
        return false;
    }
    // Once the surface is finished nothing more is erased, yet `OnDisc` still runs, with zero
    // counts.
    const ScratchCover::Dab dab = _finishScratch ? ScratchCover::Dab{} : cover_->EraseDisc(centre);
    OnDisc(dab);
    cover_->texture->Apply();
    return dab.pixels > 0;
}

void ScratchSurface::changePixelColorByRect(int x, int y, int side) {
    // The result is dropped: `OnDisc` is not told, and a check point taken here counts at the next
    // `OnFrame`.
    cover_->EraseSquare({x, y}, side);
    PlayScratchSound();
    cover_->texture->Apply();
}

Vec2 ScratchSurface::ScreenPoint2Pixel(Vec2 screenPoint) const {
    return WorldPos2Pix(Camera::Main()->ScreenToWorldPoint(Vec3::From(screenPoint)));
}

Vec2 ScratchSurface::WorldPos2Pix(Vec3 worldPoint) const {
    const Vec3 local = _rawImage->Owner()->transform.WorldToLocal(worldPoint);
    const Vec2 size = _rawImage->Layout()->Size();
    // Local zero is the middle of the picture, and y is flipped to run downwards. On a 200 by 400
    // layout, local (-50, 100) becomes (0.25, 0.25), which is pixel (100, 200) of a 400 by 800
    // texture.
    return Vec2{0.5f + local.x / size.x, 0.5f - local.y / size.y} * cover_->texture->Size();
}

void ScratchSurface::ReadTemplate(const TemplateFields& fields) {
    fields.ReadLink("_rawImage", _rawImage);
}

void ScratchSurface::OnAttached() {
    // The picture shows the cover's copy from here on, so erasing leaves the original foil as it
    // was.
    _rawImage->texture = cover_.emplace(*_rawImage->texture, radius, color).texture;
}

void ScratchSurface::OnFirstFrame() {
    StartRoutine(PaintRoutine());
}

void ScratchSurface::OnFrame() {
    SampleTouch();
    if (cover_->CheckPoints().size() <= sparePoints_) AutoScratch();
}

void ScratchSurface::OnDestroyed() {
    StopScratchSound();
}

void ScratchSurface::PlayScratchSound() {
    // Calls during the second are ignored and do not lengthen it.
    if (std::exchange(isPlay, true)) return;
    AudioMgr::Instance()->PlayOnceEffect("scratching", /*isLoop=*/true);
    TimerUtil::GlobalTimer()->AddTimer(kSoundSeconds, {this, [this] {
                                                           StopScratchSound();
                                                           isPlay = false;
                                                       }});
}

void ScratchSurface::SampleTouch() {
    Input& input = Input::Get();
    const bool isRubbing = input.IsPointerHeld() && !Stage::Get().IsPointerOnUI();
    // Forgetting the last touch keeps two separate strokes from being joined by a line.
    if (!isRubbing || input.PointerWentDown()) lastTouch_.reset();
    if (!isRubbing) return;
    input.ClaimStroke();

    // A fast stroke would leave dots. The points it skipped go below the touch, to be painted in spare
    // frames.
    const Vec2 touch = Bounded(ScreenPoint2Pixel(input.PointerPosition()));
    const Vec2 from = std::exchange(lastTouch_, touch).value_or(touch);
    // With a radius of 20 and a move of 50, steps is 3: two points are added between, then the
    // touch itself. A finger at rest gives 0 and adds just the touch.
    const float steps = std::ceil((touch - from).Length() / static_cast<float>(radius));
    for (float step = 1; step < steps; ++step) _vector2s.push_back(Lerp(from, touch, step / steps));
    _vector2s.push_back(touch);
}

Routine ScratchSurface::PaintRoutine() {
    while (true) {
        if (!_vector2s.empty()) MainThreadQueue::QueueOnMainThread({this, &ScratchSurface::PaintNewestPoint});
        co_await Wait::NextFrame();
    }
}

/// A point that paints nothing does not use up the frame's disc.
void ScratchSurface::PaintNewestPoint() {
    while (!_vector2s.empty()) {
        const Vec2 point = _vector2s.back();
        // The point is removed before painting, so one that is repeated or off the cover is not
        // tried again.
        _vector2s.pop_back();
        if (ChangePixelColorByCircle(point)) return;
    }
}

}  // namespace ProjectApp
