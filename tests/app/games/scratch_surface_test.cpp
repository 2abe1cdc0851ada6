/*
 * Checks the cover that is rubbed off a scratch card, pixel by pixel, and the queue that carries
 * actions to the main thread. Erasing is compared with a plain per-pixel brush, which serves as
 * the model for both the texture and the check points still left.
 */
#include <gmock/gmock.h>

#include <thread>

#include "app/games/scratch/main_thread_queue.h"
#include "platform/engine/raster/bitmap.h"
#include "tests/support/engine_test.h"
#include "tests/support/per_pixel_brush.h"

namespace ProjectApp {
namespace {

using testing::ElementsAre;

using ScratchCoverTest = EngineTest;

// The cover starts opaque white and is erased to clear, so the alpha of a pixel tells whether it
// is gone.
ScratchCover CoverOf(int width, int height, int radius) {
    return {*Texture::Create(width, height, Color::White()), radius, Color::Clear()};
}

// Both textures must have the same size, since the length is taken from the first alone.
bool HaveSamePixels(const Texture& a, const Texture& b) {
    return std::equal(a.Pixels()->Row(0), a.Pixels()->Row(a.Height()), b.Pixels()->Row(0));
}

TEST_F(ScratchCoverTest, TheGridRoundsHalvesToEven) {
    // Points lie at multiples of the radius below the rounded quotient. 75 / 30 is 2.5 and rounds
    // to 2, leaving 30; 105 / 30 is 3.5 and rounds to 4, giving 30, 60 and 90; 44 / 30 rounds to 1
    // and leaves none.
    EXPECT_THAT(CoverOf(100, 100, 30).CheckPoints(),
                ElementsAre(Pos{30, 30}, Pos{30, 60}, Pos{60, 30}, Pos{60, 60}));
    EXPECT_THAT(CoverOf(75, 60, 30).CheckPoints(), ElementsAre(Pos{30, 30}));
    EXPECT_THAT(CoverOf(105, 60, 30).CheckPoints(), ElementsAre(Pos{30, 30}, Pos{60, 30}, Pos{90, 30}));
    EXPECT_THAT(CoverOf(44, 100, 30).CheckPoints(), ElementsAre());
}

TEST_F(ScratchCoverTest, ADiscErasesWhatThePerPixelLoopErases) {
    const auto compare = [](int width, int height, int radius, Pos centre) {
        ScratchCover cover = CoverOf(width, height, radius);
        // The model copies the cover's state, so it has to be made before the cover is erased.
        PerPixelBrush expected(cover, radius);
        cover.EraseDisc(centre);
        expected.EraseDisc(centre);
        return HaveSamePixels(*cover.texture, *expected.texture) &&
               cover.CheckPoints() == expected.checkPoints;
    };
    // Small covers, with the centre on every pixel of them and of their surroundings.
    for (const int radius : {1, 2, 5}) {
        for (int y = -7; y < 16; ++y) {
            for (int x = -7; x < 25; ++x)
                ASSERT_TRUE(compare(18, 8, radius, {x, y})) << radius << " at " << x << "," << y;
        }
    }
    for (const int radius : {30, 75, 150}) {
        // A centre inside, one near the edge, the last pixel, and one so far left that the disc
        // barely reaches the cover.
        for (const Pos centre : {Pos{160, 150}, Pos{10, 50}, Pos{319, 299}, Pos{-radius + 1, 0}})
            ASSERT_TRUE(compare(320, 300, radius, centre)) << radius << " at " << centre.x << "," << centre.y;
    }
}

TEST_F(ScratchCoverTest, ASquareStaysInsideAndTakesOneCheckPoint) {
    ScratchCover cover = CoverOf(100, 100, 30);
    // Across, the square would start at -5 and is moved to 0, keeping its 20 columns; downwards it
    // starts at 85 and is cut at 100, leaving 15 rows.
    EXPECT_EQ(cover.EraseSquare({5, 95}, 20).pixels, 20 * 15);
    EXPECT_EQ(cover.texture->GetPixel(19, 85).a, 0);
    EXPECT_EQ(cover.texture->GetPixel(20, 85).a, 1);
    // The grid's points at 30 and 60 all lie about 21 pixels from this centre, yet one alone is
    // counted.
    EXPECT_EQ(cover.EraseSquare({45, 45}, 20).checkPoints, 1);
}

using MainThreadQueueTest = EngineTest;

TEST_F(MainThreadQueueTest, RunsActionsInOrderOnLaterFramesWhoeverQueuesThem) {
    const Ref<Object> owner = MainThreadQueue::Current();
    std::vector<int> ran;
    const auto note = [&](int number) { return Action<>(owner, [&ran, number] { ran.push_back(number); }); };

    // Queued first but due last, so order by due time is tested too.
    MainThreadQueue::QueueOnMainThread(note(4), 0.5f);
    MainThreadQueue::QueueOnMainThread(note(1));
    // Joining at once fixes the order: 2 is queued after 1 and before the next action.
    std::thread([&] { MainThreadQueue::QueueOnMainThread(note(2)); }).join();
    // An action queued by a running one must wait for a later frame, so 3 is missing after the
    // first.
    MainThreadQueue::QueueOnMainThread({owner, [&] { MainThreadQueue::QueueOnMainThread(note(3)); }});

    StepFrames(1);
    EXPECT_THAT(ran, ElementsAre(1, 2));
    Step(0.4);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
    Step(0.2);
    EXPECT_THAT(ran, ElementsAre(1, 2, 3, 4));
}

}  // namespace
}  // namespace ProjectApp
