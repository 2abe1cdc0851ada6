/*
 * Times scratching cards in the running game, and erasing a single disc on its own. For the cards,
 * a shared loop moves the pointer along a path, one frame to a point, and has a callback open the
 * card whenever the path starts over. The disc cases erase the same disc in two ways, to be
 * compared.
 */
#include "app/games/scratch/scratch_surface.h"
#include "bench/harness.h"
#include "bench/running_game.h"
#include "platform/engine/scene.h"
#include "tests/support/per_pixel_brush.h"

namespace {

using namespace ProjectApp;
using bench::RunningGame;
namespace Driver = programs::Driver;

/// Rubs to and fro along the rows at those heights. The card is then opened anew, so that every frame that
/// counts has foil under the finger.
void Scratch(benchmark::State& state, RunningGame& game, const std::vector<float>& rows,
             void (*open)(RunningGame&)) {
    constexpr float kLeft = 80;
    constexpr float kRight = 640;
    constexpr float kPixelsPerFrame = 20;
    std::vector<Vec2> path;
    // From 80 to 640 by 20 makes 29 points a row, so two rows give 58 and three give 87. Odd rows
    // run from right to left, so the finger goes on from the side it has reached.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (float way = 0; way <= kRight - kLeft; way += kPixelsPerFrame)
            path.push_back({row % 2 == 0 ? kLeft + way : kRight - way, rows[row]});
    }

    std::size_t frame = 0;
    const auto rub = [&] {
        // This holds at frame 0 too, when no pointer is down yet to be lifted. Going back and
        // opening the card stay off the clock.
        if (frame % path.size() == 0) {
            state.PauseTiming();
            if (frame > 0) Driver::PointerUp();
            if (!game.IsOpen("MainUI")) game.Tap("BasicInfoUI/com_titleInfo/btn_back");
            open(game);
            Driver::PointerDown(path.front());
            state.ResumeTiming();
        }
        Driver::PointerMove(path[frame++ % path.size()]);
        return game.DrawnFrame();
    };
    // On a path of 58 points an iteration gives up after 59 rubs that paint nothing, so it cannot
    // hang.
    for ([[maybe_unused]] auto iteration : state) {
        // Over a field that has cleared itself a frame paints nothing; its time goes to the next that does.
        for (std::size_t idle = 0; !rub() && idle < path.size();) ++idle;
        if (Scene::Get().RunningComponents<ScratchSurface>().empty())
            return state.SkipWithError("no card is open");
    }
    game.RequirePainting(state);
}

void ScratchDailyCard(benchmark::State& state) {
    RunningGame running;
    Scratch(state, running, {597, 793}, [](RunningGame& game) { game.Tap("MainUI/list_main/0/item_bg"); });
}

void ScratchPaidCard(benchmark::State& state) {
    RunningGame running;
    Scratch(state, running, {797, 921, 1045}, [](RunningGame& game) {
        game.Tap("MainUI/list_main/27");
        // The buying view may not come up, and then there is nothing to tap.
        if (game.IsOpen("PayScratchBuyUI")) game.Tap("PayScratchBuyUI/container/com_btn_buy");
    });
}

/// The daily card's.
constexpr int kCoverSide = 608;
constexpr int kRadius = 75;
// With the radius of 75 the disc spans 225 to 375 across and 235 to 385 down, so no edge of the
// cover cuts it.
constexpr Pos kCentre{300, 310};

ScratchCover DailyCover() {
    return {*Texture::Create(kCoverSide, kCoverSide, Color::White()), kRadius, Color::Clear()};
}

void DiscBySpans(benchmark::State& state) {
    ScratchCover cover = DailyCover();
    // The cover is made once and not renewed, here as in the per-pixel case, so both repeat the
    // same work.
    for ([[maybe_unused]] auto iteration : state) cover.EraseDisc(kCentre);
}

void DiscByPixels(benchmark::State& state) {
    PerPixelBrush brush(DailyCover(), kRadius);
    for ([[maybe_unused]] auto iteration : state) brush.EraseDisc(kCentre);
}

constexpr const char* kPerPixel = "scratch/disc, pixel by pixel";

const bench::Registration daily({"scratch/daily card", ScratchDailyCard, bench::kFloor, 2, 290, bench::kCopy,
                                 2});
const bench::Registration paid({"scratch/paid card", ScratchPaidCard, bench::kFloor, 2, 348, bench::kCopy,
                                2});
const bench::Registration perPixel({kPerPixel, DiscByPixels});
const bench::Registration disc({"scratch/disc", DiscBySpans, kPerPixel, 1.0 / 20});

}  // namespace
