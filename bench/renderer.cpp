/*
 * Times the renderer without a running game. Small scenes hand a shared loop a callback; the loop
 * empties a draw list, lays a full-screen background, lets the callback add its pictures or text
 * and draws the result. The callback also gets a step from 0 to 99, with which the picture scenes
 * move, scale or turn.
 */
#include "platform/engine/raster/renderer.h"

#include "bench/harness.h"
#include "platform/engine/font.h"
#include "platform/engine/resources.h"
#include "platform/engine/texture.h"

// The renderer's ways of drawing, each on its own: where to look when a screen is too slow.

namespace {

using namespace platform;

constexpr Vec2 kScreen{720, 1280};

Ref<Texture> KitPicture(const std::string& name) {
    return Resources::Load<Texture>("UI/A000_common/" + name);
}

/// `add` gets a list and a number that differs from each frame to the next.
template <class Add>
void DrawFrames(benchmark::State& state, Add add) {
    Renderer renderer;
    DrawList list;
    int frame = 0;
    const auto draw = [&] {
        list.Reset(kScreen);
        list.AddShape({}, Rect::At({}, kScreen), {Color::FromRgb(0x4a1d9e)});
        add(list, static_cast<float>(frame++ % 100));
        renderer.Draw(list, 720, 1280);
    };
    // One frame goes uncounted, so that work done only at the first drawing stays out of the
    // times.
    draw();
    for ([[maybe_unused]] auto iteration : state) draw();
}

void MovingPanels(benchmark::State& state) {
    DrawFrames(state, [panel = KitPicture("row_pink")](DrawList& list, float step) {
        for (int row = 0; row < 6; ++row)
            list.AddPicture({}, panel, {24, static_cast<float>(row) * 250 - step, 672, 236},
                            {{40, 40, 40, 40}});
    });
}

void GrowingPanel(benchmark::State& state) {
    DrawFrames(state, [panel = KitPicture("popup_violet")](DrawList& list, float step) {
        // The scale runs from 0.9 at step 0 to 1.098 at step 99, so the 600-wide panel is between
        // 540 and about 659 wide.
        const Paint paint{Matrix::Placement(kScreen / 2, 0, Vec2{1, 1} * (0.9f + step / 500))};
        list.AddPicture(paint, panel, Rect::Around({}, {600, 720}), {{60, 60, 60, 60}});
    });
}

void TurningRays(benchmark::State& state) {
    DrawFrames(state, [rays = KitPicture("rays")](DrawList& list, float step) {
        // One is added so that the turn is not zero at step 0.
        list.AddPicture({Matrix::Placement(kScreen / 2, step + 1, {1, 1})}, rays,
                        Rect::Around({}, {440, 440}));
    });
}

void NewText(benchmark::State& state) {
    // Counts for itself because the step wraps after 100 frames: here no text comes twice in a
    // run.
    DrawFrames(state, [count = 0](DrawList& list, float) mutable {
        list.AddText({}, Make<TextLayout>("You have Won " + std::to_string(++count),
                                          TextStyle{.size = 48, .outline = 5}));
    });
}

const bench::Registration moving({"renderer/moving panels", MovingPanels, bench::kFloor});
const bench::Registration growing({"renderer/growing panel", GrowingPanel, bench::kFloor});
const bench::Registration turning({"renderer/turning rays", TurningRays, bench::kFloor});
const bench::Registration text({"renderer/new text", NewText, bench::kFloor});

}  // namespace
