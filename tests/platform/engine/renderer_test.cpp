/*
 * Draws lists of commands in software and compares the pixels, either with colours worked out by
 * hand or with the same list painted by another route. The fixture's renderer lives through a
 * test, so what it remembers of earlier frames is tested along with its drawing; a fresh Renderer
 * or a layer-by-layer painting supplies the reference. Draw empties the list, lets the test add
 * its commands and returns the area painted anew. Kept pixels live in one PixelCache shared by the
 * renderers, so its byte size is read just before and after the step that it should show. The
 * later tests cover the picture files, their packed form and the survey of opaque rows.
 */
#include "platform/engine/raster/renderer.h"

#include <SDL_image.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/engine/font.h"
#include "platform/engine/random.h"
#include "platform/engine/raster/drawing_ahead.h"
#include "platform/engine/raster/font_face.h"
#include "platform/engine/raster/picture_file.h"
#include "platform/engine/raster/pixel_cache.h"
#include "platform/engine/raster/spans.h"
#include "platform/engine/resources.h"
#include "platform/engine/texture.h"
#include "tests/support/engine_test.h"

using namespace platform;

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Rect kScreen{0, 0, 100, 100};

// The largest difference of the four 8-bit channels, not their sum, so a tolerance of 1 means one
// step in each channel. The casts to int let a difference be negative before its absolute value is
// taken.
int LargestDifference(Pixel a, Pixel b) {
    int largest = 0;
    for (const int shift : {0, 8, 16, 24})
        largest = std::max(largest,
                           std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)));
    return largest;
}

int LargestDifference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (int y = 0; y < a.Height(); ++y) {
        // Skips the equal start of a row, so equal rows cost one pass. The loops take their size
        // from the first bitmap, so the second must be at least as large.
        const auto [first, other] = std::mismatch(a.Row(y), a.Row(y) + a.Width(), b.Row(y));
        for (auto x = first - a.Row(y); x < a.Width(); ++x)
            largest = std::max(largest, LargestDifference(a.Row(y)[x], b.Row(y)[x]));
    }
    return largest;
}

/// A translucent frame around an opaque middle, from a file, so that it is stretched on the way at a size
/// that it is drawn at for the first time.
Ref<Texture> Panel() {
    const Ref<Texture> written = Texture::Create(12, 12, kBlue.WithAlpha(0.5f));
    // Leaves a translucent border of 3 pixels, 3 + 6 + 3 = 12, which slices of 3 follow exactly.
    written->Fill({3, 3, 6, 6}, kGreen);
    written->Apply();
    return Texture::Decode(written->EncodePng());
}

/// One way of stretching `Panel()`.
struct Stretching {
    const char* name;
    Paint paint;
    PictureStyle style;
    /// Whether its opaque middle hides what lies behind it there.
    bool hides = false;
    Rect rect{10, 10, 80, 80};
};

/// Every layer of the list painted whole, back to front, on black: what painting only what shows must equal.
Bitmap PaintedLayerByLayer(DrawList& list) {
    Bitmap whole(100, 100, 0xff000000);
    LayerMaker layers;
    layers.BeginFrame();
    for (const DrawCommand& command : list.Sorted()) {
        const Layer layer = layers.Make(command, command.paint.transform);
        // A layer without a bitmap shows something only when it is a plain fill; the others are
        // skipped.
        if (layer.bitmap || layer.method == Layer::Method::Fill) layer.PaintOn(whole, whole.Area());
    }
    return whole;
}

class RendererTest : public EngineTest {
protected:
    RendererTest() {
        // Green in the middle, a red left border and the other borders blue.
        framed->Fill({4, 4, 4, 4}, kGreen);
        framed->Fill({0, 0, 4, 12}, kRed);
        framed->Apply();
        // From here on the picture is a decoded one. It can be dropped from the cache and decoded
        // again, and it refuses writes, and later tests rely on both.
        framed = Texture::Decode(framed->EncodePng());
    }

    // The list is as large in its own units as the frame is in pixels, so one unit is one pixel.
    // The result is the area that had to be painted, and it is empty when nothing changed since
    // the last frame.
    template <class Add>
    PixelRect Draw(Add add) {
        list.Reset(kScreen.Size());
        add();
        return renderer.Draw(list, 100, 100);
    }

    Ref<Texture> framed = Texture::Create(12, 12, kBlue);
    DrawList list;
    // Kept between the Draw calls of a test, so a frame can be painted as a change to the one
    // before.
    Renderer renderer;
};

TEST_F(RendererTest, PaintsWhatEachCommandAsksFor) {
    struct Probe {
        int x, y;
        Pixel expected;
    };
    struct Case {
        const char* name;
        Paint paint;
        PictureStyle style;
        std::vector<Probe> probes;
    };
    constexpr Pixel red = 0xffff0000, green = 0xff00ff00, blue = 0xff0000ff, black = 0xff000000;
    // Stretched, each third of the 12-pixel picture covers about 33 pixels; sliced, its borders
    // stay 4 wide and the middle fills 4 to 95. In the ellipse, (10, 10) lies about 56 from the
    // centre, outside the radius of 50. The turn by 90 degrees shows at (50, 20) what was at (20,
    // 50). Half a tint over black gives 0x80 for red, and a green halved twice gives 0x40.
    const Case cases[] = {
        {"stretched", {}, {}, {{20, 50, red}, {50, 50, green}, {50, 20, blue}}},
        {"nine-slice", {}, {{4, 4, 4, 4}}, {{3, 50, red}, {4, 4, green}, {95, 95, green}, {96, 50, blue}}},
        {"flipped", {}, {.flipX = true}, {{80, 50, red}, {20, 50, blue}}},
        {"round", {}, {.corners = {.ellipse = true}}, {{10, 10, black}, {2, 50, red}, {89, 89, black}}},
        {"turned", {Matrix::Placement({100, 0}, 90, {1, 1})}, {}, {{50, 20, red}, {20, 50, blue}}},
        {"tinted", {.tint = {1, 0.5f, 1, 0.5f}}, {}, {{20, 50, 0xff800000}, {50, 50, 0xff004000}}},
        {"grey", {.grey = true}, {}, {{50, 50, 0xff959595}}},
    };
    for (const Case& c : cases) {
        Draw([&] { list.AddPicture(c.paint, framed, kScreen, c.style); });
        for (const Probe& probe : c.probes) {
            EXPECT_LE(LargestDifference(renderer.Frame().Row(probe.y)[probe.x], probe.expected), 1)
                << c.name << " at " << probe.x << "," << probe.y;
        }
    }
}

TEST_F(RendererTest, StacksByOrderAndKeepsInsideClips) {
    Draw([&] {
        // Added first but with the higher order, so it must end up on top of the green shape that
        // follows.
        list.SetOrder({DrawOrder::kStage, 2});
        list.PushClip({}, {0, 0, 50, 100});
        // Clips narrow each other: 0 to 50 and 10 to 110 leave 10 to 50, so red fills the pixels
        // 10 to 49. The blue line lies inside the shape's edge and takes the pixels 0 to 2.
        list.PushClip(Matrix::Translation({10, 0}), kScreen);
        list.AddShape({}, kScreen, {kRed});
        list.PopClip();
        list.PopClip();
        list.SetOrder({DrawOrder::kStage, 1});
        list.AddShape({}, kScreen, {.fill = kGreen, .lineWidth = 3, .line = kBlue});
    });
    const Pixel* row = renderer.Frame().Row(50);
    EXPECT_EQ((std::vector{row[2], row[3], row[9], row[10], row[49], row[50]}),
              (std::vector{ToPixel(kBlue), ToPixel(kGreen), ToPixel(kGreen), ToPixel(kRed), ToPixel(kRed),
                           ToPixel(kGreen)}));
}

TEST_F(RendererTest, PaintsOnlyWhatChanged) {
    const Ref<Texture> cover = Texture::Create(100, 100, kRed);
    const auto scene = [&] {
        list.AddPicture({}, cover, kScreen);
        // A new layout object in each frame: the second frame still paints nothing, so equal text
        // counts as unchanged.
        list.AddText({}, Make<TextLayout>("Same", TextStyle{}));
    };
    Draw(scene);
    EXPECT_TRUE(Draw(scene).IsEmpty());

    cover->Fill({60, 60, 5, 5}, Color::Clear());
    cover->Apply();
    // The hole of 5 by 5 pixels may cost a little more than itself, but no more than the 25 by 25
    // around it.
    EXPECT_TRUE((PixelRect{50, 50, 25, 25}.Contains(Draw(scene))));
    // With the cover cleared there, the black behind the list shows.
    EXPECT_EQ(renderer.Frame().Row(62)[62], 0xff000000);
}

TEST_F(RendererTest, FramesPaintedInPiecesEqualFreshOnes) {
    struct Item {
        int kind;
        Paint paint;
        Rect rect;
    };
    const auto any = [](float most) { return Random::Range(0.0f, most); };
    const auto newItem = [&] {
        // About a third of the items are turned and half keep their scale, so plain, scaled and
        // turned painting are mixed in one list.
        const float angle = any(3) < 1 ? any(360) : 0;
        const float scale = any(2) < 1 ? 1 : 0.3f + any(1.5f);
        return Item{Random::Range(0, 6),
                    {Matrix::Placement({any(100), any(100)}, angle, {scale, scale}),
                     Color::White().WithAlpha(any(3) < 1 ? 0.5f : 1)},
                    {-any(30), -any(30), any(80), any(80)}};
    };
    const Ref<Texture> cover = Texture::Create(40, 40, kRed);
    std::vector<Item> items;

    for (int round = 0; round < 300; ++round) {
        // The upper bound is left out of the range, so erasing never meets the end. For an empty
        // list the result is the beginning, where an insert is valid.
        const auto somewhere = items.begin() + Random::Range(0, static_cast<int>(items.size()));
        // The list fills up to eight items. After that a round removes an item, grows one by a
        // tenth or repaints part of the cover, and a removal is made good in the next round.
        if (items.size() < 8) {
            items.insert(somewhere, newItem());
        } else if (round % 3 == 0) {
            items.erase(somewhere);
        } else if (round % 3 == 1) {
            somewhere->paint.transform = somewhere->paint.transform * Matrix::Scaling({1.1f, 1.1f});
        } else {
            cover->Fill({Random::Range(0, 40), Random::Range(0, 40), 6, 6},
                        round % 2 ? kGreen : Color::Clear());
            cover->Apply();
        }

        list.Reset(kScreen.Size());
        for (const auto& [kind, paint, rect] : items) {
            if (kind == 0) list.AddPicture(paint, cover, rect);
            if (kind == 1) list.AddPicture(paint, framed, rect, {.slices = {4, 4, 4, 4}, .flipY = true});
            if (kind == 2) list.AddPicture(paint, framed, rect);
            if (kind == 3) list.AddShape(paint, rect, {kBlue});
            if (kind == 4) list.AddShape(paint, rect, {kGreen, {9}, 2});
            if (kind == 5) list.AddText(paint, Make<TextLayout>("Win", TextStyle{.outline = 2}));
        }
        // From round 150 on the same list is drawn into a smaller frame, so the renderer must cope
        // with a new size and a scale of 0.73 halfway through.
        const int side = round < 150 ? 100 : 73;
        // Twice more settles text whose size has just changed.
        for (int time = 0; time < 3; ++time) renderer.Draw(list, side, side);
        // It has no earlier frame and must paint the whole list, which makes it the reference for
        // the one that painted pieces.
        Renderer fresh;
        fresh.Draw(list, side, side);
        // An assertion that stops at once, since later rounds build on the same renderer and would
        // repeat the difference.
        ASSERT_LE(LargestDifference(renderer.Frame(), fresh.Frame()), 4) << "round " << round;
    }
}

TEST_F(RendererTest, WhatOpaqueLayersCoverIsLeftUnpaintedWithoutChangingAPixel) {
    const Ref<Texture> opaque = Texture::Create(30, 30, kGreen);
    const Ref<Texture> seeThrough = Texture::Create(30, 30, kRed.WithAlpha(0.5f));
    const auto spin = [](float angle) { return Matrix::Placement({50, 50}, angle, {1, 1}); };
    // Behind, then in front, in screen pixels of a frame of 100.
    const struct {
        const char* name;
        std::vector<std::pair<Matrix, Rect>> behind;
        std::vector<Rect> covers;
    } cases[] = {
        {"hidden by two covers side by side", {{{}, {20, 20, 40, 40}}}, {{10, 10, 30, 60}, {40, 10, 30, 60}}},
        {"showing between covers",
         {{{}, {0, 0, 100, 100}}},
         {{0, 0, 45, 100}, {55, 0, 45, 100}, {0, 0, 100, 8}}},
        {"sampled under part of a cover",
         {{spin(30), {-30, -30, 60, 60}}},
         {{0, 40, 70, 20}, {0, 0, 100, 30}}},
        {"sampled, cut into rows", {{spin(10), {-40, -40, 80, 80}}}, {{0, 35, 100, 10}}},
        {"many small covers",
         {{{}, {0, 0, 100, 100}}},
         [] {
             std::vector<Rect> covers;
             // The factors 7 and 13 scatter the covers over the frame in the same way on each run.
             // Cover 20, for instance, lies at 140 % 90 = 50 and 260 % 90 = 80.
             for (int i = 0; i < 40; ++i)
                 covers.push_back({static_cast<float>(i * 7 % 90), static_cast<float>(i * 13 % 90), 9, 6});
             return covers;
         }()},
    };
    for (const auto& [name, behind, covers] : cases) {
        const auto scene = [&] {
            list.Reset(kScreen.Size());
            list.AddPicture({}, opaque, kScreen);
            for (const auto& [transform, rect] : behind) {
                list.AddPicture({transform}, framed, rect, {.slices = {4, 4, 4, 4}});
                list.AddPicture({transform}, seeThrough, rect);
                list.AddText({transform}, Make<TextLayout>("Behind", TextStyle{}), rect.Position());
            }
            for (const Rect& cover : covers) list.AddPicture({}, opaque, cover);
            // A translucent shape on top hides nothing, so what lies under it must still be
            // painted where no cover does.
            list.AddShape({}, {30, 30, 40, 40}, {kBlue.WithAlpha(0.25f)});
        };
        scene();
        Renderer painted;
        painted.Draw(list, 100, 100);
        painted.Draw(list, 100, 100);
        // No tolerance here: leaving out hidden parts must give exactly the pixels of painting
        // each layer whole.
        EXPECT_EQ(LargestDifference(painted.Frame(), PaintedLayerByLayer(list)), 0) << name;
    }
}

TEST_F(RendererTest, AStretchedPictureHidesWhatLiesBehindItsOpaqueMiddle) {
    const Ref<Texture> panel = Panel();
    // The hidden picture lies at 40 to 60. Sliced, the opaque middle reaches from 13 to 87 and
    // covers it. Stretched whole at 1.5, the panel begins at 7.5 and is 82.5 wide, so its middle
    // half runs from about 28 to 69 and covers it too. Under a tint with an alpha of 0.9 even the
    // middle lets the picture show.
    const Stretching cases[] = {
        {"nine-slice", {}, {.slices = {3, 3, 3, 3}}, true},
        {"flipped, with borders of their own",
         {},
         {.slices = {4, 2, 2, 4}, .flipX = true, .flipY = true},
         true},
        {"stretched whole", {Matrix::Scaling({1.5f, 1.5f})}, {}, true, {5, 5, 55, 55}},
        {"borders that do not fit", {}, {.slices = {4, 4, 4, 4}}, false, {30, 10, 5, 80}},
        {"seen through", {.tint = Color::White().WithAlpha(0.9f)}, {.slices = {3, 3, 3, 3}}},
    };
    int side = 10;
    for (const auto& [name, paint, style, hides, rect] : cases) {
        // A picture of its own, which no other case has decoded.
        const Ref<Texture> hidden = Texture::Decode(Texture::Create(side++, 10, kRed)->EncodePng());
        list.Reset(kScreen.Size());
        list.AddPicture({}, framed, kScreen);
        list.AddPicture({}, hidden, {40, 40, 20, 20});
        list.AddPicture(paint, panel, rect, style);
        Renderer painted;
        painted.Draw(list, 100, 100);
        // DecodingAhead offers work only while the picture is undecoded, so a result here means
        // that the frame never needed it. This must be asked before the next line, which makes a
        // layer for each command and so decodes the picture.
        EXPECT_EQ(!hidden->DecodingAhead(0), !hides) << name << ": a hidden picture is never decoded";
        EXPECT_EQ(LargestDifference(painted.Frame(), PaintedLayerByLayer(list)), 0) << name;
    }
}

TEST_F(RendererTest, APictureStretchedOnTheWayLooksAsItDoesOnceKept) {
    const Ref<Texture> panel = Panel();
    const Stretching cases[] = {
        {"nine-slice", {}, {.slices = {3, 3, 3, 3}}},
        {"flipped", {}, {.slices = {4, 2, 2, 4}, .flipX = true, .flipY = true}},
        {"stretched whole", {}, {}},
        {"seen through", {.tint = Color::White().WithAlpha(0.6f)}, {.slices = {3, 3, 3, 3}}},
        {"tinted grey", {.tint = {1, 0.5f, 0.8f}, .grey = true}, {.slices = {3, 3, 3, 3}}},
        {"additive", {.additive = true}, {.slices = {3, 3, 3, 3}}},
    };
    // One more for each case, so that no case finds the panel already kept at its size by the case
    // before.
    float width = 60;
    for (const Stretching& way : cases) {
        // A veil over all that changes, so that the picture is drawn anew in each frame: at a size that is
        // new, then kept, then from what was kept. Covers in front leave it to be painted in pieces.
        const auto scene = [&](float veil) {
            list.Reset(kScreen.Size());
            list.AddPicture({}, framed, kScreen);
            list.AddPicture(way.paint, panel, {7, 9, width, 71}, way.style);
            for (const Rect& cover : {Rect{5, 30, 20, 9}, Rect{30, 8, 7, 60}, Rect{40, 75, 50, 3}})
                list.AddShape({}, cover, {kGreen});
            list.AddShape({}, kScreen, {kRed.WithAlpha(veil)});
        };
        scene(0.25f);
        renderer.Draw(list, 100, 100);
        // A copy, because the renderer goes on to paint over its own frame.
        const Bitmap onTheWay = renderer.Frame();
        scene(0.5f);
        renderer.Draw(list, 100, 100);
        // The veil is back at its first strength, so this frame and the copied one differ only in
        // where the stretched pixels came from.
        scene(0.25f);
        renderer.Draw(list, 100, 100);
        EXPECT_EQ(LargestDifference(renderer.Frame(), onTheWay), 0) << way.name;
        ++width;
    }
}

TEST_F(RendererTest, APictureShownAgainInOneFrameLooksAsItDoesStretchedOnTheWay) {
    const Ref<Texture> panel = Panel();
    const PictureStyle sliced{.slices = {3, 3, 3, 3}};
    // Rows of a list, at one size; the last apart, partly covered, and seen through.
    list.Reset(kScreen.Size());
    list.AddPicture({}, framed, kScreen);
    for (int row = 0; row < 4; ++row)
        list.AddPicture({}, panel, {5, 5 + 22.0f * static_cast<float>(row), 70, 20}, sliced);
    list.AddShape({}, {60, 60, 30, 30}, {kGreen});
    list.AddPicture({.tint = Color::White().WithAlpha(0.5f)}, panel, {50, 75, 70, 20}, sliced);
    // Each painted as the first thing that a frame shows.
    Bitmap apart(100, 100, 0xff000000);
    for (const DrawCommand& command : list.Sorted()) {
        // A new maker for each command: none of them has seen the panel before, so no row can use
        // what an earlier row made.
        LayerMaker alone;
        alone.BeginFrame();
        alone.Make(command, command.paint.transform).PaintOn(apart, apart.Area());
    }
    renderer.Draw(list, 100, 100);
    EXPECT_EQ(LargestDifference(renderer.Frame(), apart), 0);
}

TEST_F(RendererTest, ASpanAlongARowIsSampledAsAnyOther) {
    // Pixels that differ from each neighbour, translucent in places.
    Bitmap picture(13, 5);
    for (int y = 0; y < 5; ++y) {
        // Two of three columns are opaque, and the colour changes with both coordinates, so a
        // sample taken one pixel off shows up as a difference.
        for (int x = 0; x < 13; ++x)
            picture.Row(y)[x] = ToPixel({x / 13.0f, y / 5.0f, (x * y % 7) / 6.0f, x % 3 ? 1.0f : 0.4f});
    }
    Sampler sampler(picture);
    // On and off the picture, forwards and backwards, enlarged and reduced.
    for (const float y : {-1.2f, -0.6f, 0.3f, 2.5f, 4.7f, 5.4f}) {
        for (const float x : {-20.0f, -1.3f, 0.5f, 6.2f, 12.9f, 14.0f}) {
            for (const float step : {0.37f, 1.0f, 2.6f, -0.45f}) {
                // One that drifts down by less than a 256th of a pixel in its length is sampled another way.
                const Vec2 start{x, std::floor(y * 256) / 256 + 1.0f / 512};
                std::vector<Pixel> along(39);
                std::vector<Pixel> drifting(39);
                // A step without any vertical part is the span along a row; the tiny one below it
                // sends the same samples down the general way.
                sampler.Span(start, {step, 0}, 39, along.data());
                sampler.Span(start, {step, 1.0f / 65536}, 39, drifting.data());
                EXPECT_EQ(along, drifting) << x << ", " << y << " by " << step;
            }
        }
    }
}

TEST_F(RendererTest, SurvivesAbsurdGeometry) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    Draw([] {});
    // What an empty list leaves on the screen, copied for comparison with the frames below.
    const Bitmap blank = renderer.Frame();
    for (const float number :
         {0.0f, -1.0f, 1e-20f, 1e-3f, 3e3f, 1e9f, 1e30f, infinity, -infinity, std::nanf("")}) {
        for (const float angle : {0.0f, 30.0f}) {
            // The number serves once as a scale and then as a size, a slice, a corner radius and a
            // line width, each straight and turned by 30 degrees.
            const Paint scaled{Matrix::Placement({50, 50}, angle, {number, number})};
            const Paint turned{Matrix::Rotation(angle)};
            Draw([&] {
                list.AddPicture(scaled, framed, {-5, -5, 10, 10});
                list.AddPicture(turned, framed, {0, 0, number, 10}, {{number, 4, 20, 4}, {number}});
                list.AddShape(turned, {0, 0, 10, number}, {kRed, {number}, number});
                list.AddText(scaled, Make<TextLayout>("A", TextStyle{.outline = 1}), {-5, -15});
            });
            // What has no size, or none that can be measured, leaves the screen as it was.
            if (number == 0 || !std::isfinite(number)) {
                EXPECT_EQ(LargestDifference(renderer.Frame(), blank), 0) << number << " turned by " << angle;
            }
            // A text is at least a pixel high.
            Draw([&] { list.AddText({}, Make<TextLayout>("A", TextStyle{.size = number})); });
        }
    }
}

TEST_F(RendererTest, AStretchedPictureIsKeptOnceItStaysPutAndNotWhileItGrows) {
    PixelCache& cache = PixelCache::Get();
    const auto panel = [&](float side) {
        // The side is captured by value because the closure is called after this function has
        // returned.
        return [&, side] { list.AddPicture({}, framed, {10, 10, side, side}, {.slices = {4, 4, 4, 4}}); };
    };
    // No frame before asked for it at this size, so the first is stretched on the way.
    Draw(panel(60));
    const std::size_t stretched = cache.ByteSize();
    // The picture is asked for a second time at the same size. Nothing needs painting, but this is
    // the frame in which its stretched pixels are stored.
    EXPECT_TRUE(Draw(panel(60)).IsEmpty());
    EXPECT_GT(cache.ByteSize(), stretched) << "kept while nothing was painted";

    // Gone and back, as a screen that closes and opens again: copied, with the pixels of a fresh drawing.
    Draw([] {});
    // Read after the empty frame, so the next comparison shows whether the picture's return stored
    // anything new.
    const std::size_t kept = cache.ByteSize();
    Draw(panel(60));
    EXPECT_EQ(cache.ByteSize(), kept);
    Renderer fresh;
    fresh.Draw(list, 100, 100);
    EXPECT_EQ(LargestDifference(renderer.Frame(), fresh.Frame()), 0);

    // Nine sizes, each shown in one frame. Keeping them would fill the cache with pixels that no
    // later frame asks for.
    for (float side = 61; side < 70; ++side) Draw(panel(side));
    EXPECT_EQ(cache.ByteSize(), kept) << "a size that every frame changes is not kept";
}

TEST_F(RendererTest, GlyphsRenderedAheadAreThoseThatTheTextIsDrawnWith) {
    // Shadowed and outlined, at the frame's scale, on pens that fall on half pixels.
    const auto text =
        Make<TextLayout>("Quick fox 42", TextStyle{.size = 23, .outline = 1.5f, .shadowOffset = {1, 2}});
    const FontFace& face = *text->Glyphs().front().face;
    const std::size_t cached = PixelCache::Get().ByteSize();
    // Two separate stores are watched: the glyph masks held by the face and the finished pixels of
    // the text in the cache. Rendering ahead may add to the first alone.
    const std::size_t before = face.MaskBytes();
    list.Reset(kScreen.Size());
    list.AddText({Matrix::Placement({3.3f, 7}, 0, {1, 1})}, text);
    DrawingAhead::RenderGlyphs(list, 100, 100);
    EXPECT_GT(face.MaskBytes(), before);
    EXPECT_EQ(PixelCache::Get().ByteSize(), cached) << "the text's own pixels wait for its frame";

    const std::size_t rendered = face.MaskBytes();
    renderer.Draw(list, 100, 100);
    // The masks depend on how the text is placed and scaled. Had the work ahead assumed another
    // scale or pen position than the frame uses, the frame would add masks of its own here.
    EXPECT_EQ(face.MaskBytes(), rendered) << "no glyph is rendered again";
    EXPECT_GT(PixelCache::Get().ByteSize(), cached);
}

TEST_F(RendererTest, TextOnItsWayToRestBorrowsTheScaleThatItRestsAt) {
    const auto drawAt = [&](Renderer& drawing, const Ref<TextLayout>& text, float scale) {
        list.Reset(kScreen.Size());
        list.AddText({Matrix::Placement({5, 40}, 0, {scale, scale})}, text);
        drawing.Draw(list, 100, 100);
    };
    const struct {
        const char* name;
        std::function<void(const Ref<TextLayout>&)> restAtOne;
    } ways[] = {
        {"made ahead",
         [&](const Ref<TextLayout>& text) {
             list.Reset(kScreen.Size());
             list.AddText({Matrix::Placement({5, 40}, 0, {1, 1})}, text);
             // The text's pixels must be finished before the cache size is read, or they would
             // count as rendered on the way.
             DrawingAhead(list, 100, 100, false).Finish();
         }},
        // Borrowing until it settles, then shrunk out of sight as a view that closes.
        {"come to rest",
         [&](const Ref<TextLayout>& text) {
             // Three frames at scale 1 bring the text to rest; the shrinking at the end must not
             // cost it the pixels kept for that scale.
             for (const float scale : {0.7f, 1.0f, 1.0f, 1.0f, 0.3f}) drawAt(renderer, text, scale);
         }},
    };
    for (const auto& [name, restAtOne] : ways) {
        SCOPED_TRACE(name);
        // The name is part of the text, so the second way can't live on pixels that the first has
        // left in the cache.
        const auto text = Make<TextLayout>(std::string("Invite friends, ") + name, TextStyle{.outline = 1});
        restAtOne(text);
        const std::size_t cached = PixelCache::Get().ByteSize();
        // Growing as a view opens: the turn of its overshoot comes twice.
        for (const float scale : {0.7f, 1.05f, 1.08f, 1.08f, 1.03f}) drawAt(renderer, text, scale);
        // Not even the scale of 1.08, which comes twice in a row and so looks like rest, may add
        // an entry: the frames reuse the pixels for scale 1.
        EXPECT_EQ(PixelCache::Get().ByteSize(), cached) << "rendered on the way";

        drawAt(renderer, text, 1);
        Renderer fresh;
        drawAt(fresh, text, 1);
        // The borrowing ends where the text rests, so there it must equal a drawing by a renderer
        // without a past.
        EXPECT_EQ(LargestDifference(renderer.Frame(), fresh.Frame()), 0);
    }
}

TEST_F(RendererTest, TheCacheKeepsItsBudgetAndDroppedPicturesComeBack) {
    // Held weakly, so the test doesn't itself keep alive the pixels that it expects to be dropped.
    const std::weak_ptr<const Bitmap> decoded = framed->Pixels();
    // Each bitmap takes 1024 * 1024 * 4 bytes, 4 MiB, and the sixteen together 64 MiB, which
    // pushes the decoded picture out.
    for (std::uint64_t key = 0; key < 16; ++key) PixelCache::Get().Store(key, Bitmap(1024, 1024));
    EXPECT_LE(PixelCache::Get().ByteSize(), PixelCache::kSmallestBudget);
    EXPECT_TRUE(decoded.expired());
    // The texture outlives its pixels: reading one decodes the picture again.
    EXPECT_EQ(framed->GetPixel(5, 5), kGreen);
}

TEST_F(RendererTest, WhatIsKeptAheadOfNeedIsDroppedFirstUntilItIsUsed) {
    PixelCache& cache = PixelCache::Get();
    cache.Store(1, Bitmap(512, 512));
    cache.StoreAhead(2, Bitmap(512, 512));
    cache.StoreAhead(3, Bitmap(512, 512));
    // Finding an entry counts as using it, which lifts it out of the group that is dropped first.
    cache.Find(3);
    // How many more bitmaps of this size fit, each taken as its pixels plus a small allowance.
    const std::size_t room = cache.Room() / (512 * 512 * sizeof(Pixel) + 512);
    // Stores one more than that, so something has to go. It must be entry 2, kept ahead and never
    // used, and not entry 1, which is older.
    for (std::uint64_t key = 10; key <= 10 + room; ++key) cache.Store(key, Bitmap(512, 512));
    EXPECT_FALSE(cache.Find(2));
    EXPECT_TRUE(cache.Find(1) && cache.Find(3));
    // The cache is full by now, and what is kept ahead of need doesn't push out other entries to
    // get in.
    cache.StoreAhead(4, Bitmap(512, 512));
    EXPECT_FALSE(cache.Find(4)) << "no room";
}

TEST_F(RendererTest, ReadsJpeg) {
    const std::string path = TempFolder() + "/head.jpg";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 300, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, ToPixel(kRed));
    IMG_SaveJPG(surface, path.c_str(), 90);
    SDL_FreeSurface(surface);

    const Ref<Texture> head = Texture::FromFile(path);
    EXPECT_EQ(head->Size(), (Vec2{300, 20}));
    // The last pixel of the last row shows that the picture was read to its end. JPEG loses a
    // little of the colour, hence the tolerance.
    EXPECT_LE(LargestDifference(ToPixel(head->GetPixel(299, 19)), ToPixel(kRed)), 3);
}

TEST_F(RendererTest, PackedPixelsAreThoseOfTheirPictureAndComeFirst) {
    // Opaque, translucent and clear rows and runs, which the survey tells apart.
    const Ref<Texture> picture = Texture::Create(37, 23);
    for (int y = 0; y < 23; ++y) {
        // The columns run from y % 5 up to 37 - y: row 0 is filled throughout, while row 22 shows
        // only the columns 2 to 14. Every seventh column is translucent and breaks up the opaque
        // runs.
        for (int x = y % 5; x < 37 - y; ++x)
            picture->SetPixel(x, y, {x / 37.0f, y / 23.0f, 0.5f, x % 7 == 0 ? 0.4f : 1.0f});
    }
    picture->Apply();
    const Bytes png = picture->EncodePng();
    const Bitmap fromPng = DecodePicture(png);
    const Bytes packed = PackPixels(fromPng);
    const auto header = ReadPictureHeader(packed);
    ASSERT_TRUE(header);
    EXPECT_EQ((std::tuple(header->width, header->height, header->looksWhole)), std::tuple(37, 23, true));

    const Bitmap fromPacked = DecodePicture(packed);
    // The spans and the opaque core must come out as they do for the PNG, because painting relies
    // on them to skip what is hidden.
    EXPECT_EQ(fromPacked.OpaqueCore(), fromPng.OpaqueCore());
    for (int y = 0; y < 23; ++y) {
        ASSERT_TRUE(std::equal(fromPng.Row(y), fromPng.Row(y) + 37, fromPacked.Row(y))) << y;
        const auto spans = [&](const Bitmap& bitmap) {
            const Bitmap::RowSpans& row = bitmap.Spans(y);
            return std::tuple(row.begin, row.opaqueBegin, row.opaqueEnd, row.end);
        };
        EXPECT_EQ(spans(fromPacked), spans(fromPng)) << y;
    }

    WriteAsset("UI/kit/both.png", TextOf(Texture::Create(5, 5, kRed)->EncodePng()));
    WriteAsset("UI/kit/both.pixels", TextOf(PackPixels(Bitmap(5, 5, ToPixel(kGreen)))));
    // Two files of one name with different colours: green shows that the packed one was taken.
    EXPECT_EQ(Resources::Load<Texture>("UI/kit/both")->GetPixel(2, 2), kGreen);
}

TEST_F(RendererTest, AHalvedPictureMixesEachSquareOfFourAndRepeatsItsLastOddRowAndColumn) {
    // Odd and even sides. 1 by 1 stays 1 by 1, 9 by 3 becomes 5 by 2, and 37 by 23 becomes 19 by
    // 12.
    for (const auto& [width, height] : {std::pair{1, 1}, {2, 2}, {9, 3}, {16, 5}, {17, 8}, {37, 23}}) {
        Bitmap picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                picture.Row(y)[x] =
                    static_cast<Pixel>(Random::Range(0, 1 << 16)) << 16 | Random::Range(0, 1 << 16);
        }
        const Bitmap halved = picture.Halved();
        ASSERT_EQ(halved.Area(), (PixelRect{0, 0, (width + 1) / 2, (height + 1) / 2}));
        for (int y = 0; y < halved.Height(); ++y) {
            for (int x = 0; x < halved.Width(); ++x) {
                const auto at = [&](int dx, int dy) {
                    // At an odd edge the limit makes the last column or row stand in for the one
                    // that isn't there, so it counts twice.
                    return picture.Row(std::min(2 * y + dy, height - 1))[std::min(2 * x + dx, width - 1)];
                };
                for (const int shift : {0, 8, 16, 24}) {
                    const Pixel sum = (at(0, 0) >> shift & 255) + (at(1, 0) >> shift & 255) +
                                      (at(0, 1) >> shift & 255) + (at(1, 1) >> shift & 255);
                    // The mean is rounded down: 255 + 255 + 255 + 254 = 1019 gives 254. The
                    // comparison is exact, so a rounded mean would fail.
                    ASSERT_EQ(halved.Row(y)[x] >> shift & 255, sum / 4)
                        << width << "x" << height << " at " << x;
                }
            }
        }
    }
}

TEST_F(RendererTest, PackedHalvingsAreThoseMadeWhileDrawing) {
    // Odd sides, and pixels that differ from each neighbour.
    Bitmap picture(37, 23);
    for (int y = 0; y < 23; ++y) {
        for (int x = y % 5; x < 37 - y; ++x)
            picture.Row(y)[x] =
                ToPixel({x / 37.0f, y / 23.0f, (x * y % 11) / 10.0f, x % 7 == 0 ? 0.4f : 1.0f});
    }
    // The rows were written directly, so their spans and the opaque core have to be found before
    // the picture is packed.
    picture.Survey();
    const Bytes packed = PackPixels(picture, kMostHalvings);
    ASSERT_EQ(ReadPictureHeader(packed)->halvings, kMostHalvings);
    // Without a count of halvings none are stored, and a PNG has none at all. Both give an empty
    // result instead of an exception.
    ASSERT_FALSE(DecodeHalvedPicture(PackPixels(picture), 1));
    ASSERT_FALSE(DecodeHalvedPicture(EncodePng(picture), 1));

    Bitmap halved = picture;
    for (int halvings = 1; halvings <= kMostHalvings; ++halvings) {
        // Each halving starts from the one before it, so the sides go from 37 by 23 to 19 by 12
        // and then 10 by 6.
        halved = halved.Halved();
        const std::optional<Bitmap> stored = DecodeHalvedPicture(packed, halvings);
        ASSERT_TRUE(stored) << halvings;
        ASSERT_EQ(stored->Area(), halved.Area()) << halvings;
        EXPECT_EQ(LargestDifference(*stored, halved), 0) << halvings;
        EXPECT_EQ(stored->OpaqueCore(), halved.OpaqueCore()) << halvings;
    }

    // Drawn small, the packed file and the PNG look the same.
    WriteAsset("UI/kit/packed.pixels", TextOf(packed));
    WriteAsset("UI/kit/plain.png", TextOf(EncodePng(picture)));
    const Ref<Texture> fromPacked = Resources::Load<Texture>("UI/kit/packed");
    const Ref<Texture> fromPng = Resources::Load<Texture>("UI/kit/plain");
    for (const float scale : {0.4f, 0.2f, 0.1f, 0.05f, 0.01f}) {
        // With the factor of 10 the sizes run from 148 by 92, four times the picture, down to 3.7
        // by 2.3, a tenth of it, where the borders of 2 hardly fit.
        const Rect small{3, 3, 37 * scale * 10, 23 * scale * 10};
        Draw([&] { list.AddPicture({}, fromPng, small, {.slices = {2, 2, 2, 2}}); });
        const Bitmap expected = renderer.Frame();
        Draw([&] { list.AddPicture({}, fromPacked, small, {.slices = {2, 2, 2, 2}}); });
        EXPECT_EQ(LargestDifference(renderer.Frame(), expected), 0) << scale;
    }
}

TEST_F(RendererTest, TheSurveyFindsWhatEachRowShowsAndItsLongestOpaqueRun) {
    // Clear, translucent and opaque pixels; the runs straddle groups of four.
    const struct {
        std::string_view row;
        Bitmap::RowSpans spans;
    } cases[] = {
        {"..ooooo.oooooo..", {2, 8, 14, 14}},
        {"tooootoooooooooot", {0, 6, 16, 17}},
        {"ooo.oooo.t", {0, 4, 8, 10}},
        {"t..tttt..", {0, 0, 0, 7}},
        {"......", {0, 0, 0, 0}},
        {"oooooooooooo", {0, 0, 12, 12}},
    };
    for (const auto& [row, expected] : cases) {
        Bitmap bitmap(static_cast<int>(row.size()), 1);
        // Full alpha for "o", half for "t" and a zero pixel for the rest. The colour is the same
        // for both letters, so alpha alone tells them apart.
        for (std::size_t x = 0; x < row.size(); ++x)
            bitmap.Row(0)[x] = row[x] == 'o' ? 0xff102030 : row[x] == 't' ? 0x80102030 : 0;
        bitmap.Survey();
        const Bitmap::RowSpans& spans = bitmap.Spans(0);
        EXPECT_EQ(std::tuple(spans.begin, spans.opaqueBegin, spans.opaqueEnd, spans.end),
                  std::tuple(expected.begin, expected.opaqueBegin, expected.opaqueEnd, expected.end))
            << row;
    }
}

TEST_F(RendererTest, AReplacedPictureFileShowsItsNewPixels) {
    const std::string path = TempFolder() + "/head.png";
    for (const Color color : {kRed, kGreen, kBlue}) {
        // The same path and the same size three times, so a picture remembered by its path alone
        // would still show the first colour.
        WriteFileAtomically(path, TextOf(Texture::Create(5, 1, color)->EncodePng()));
        EXPECT_EQ(Texture::FromFile(path)->GetPixel(4, 0), color);
    }
}

TEST_F(RendererTest, TexturesRefuseFaultyFilesAndWritesToSharedOnes) {
    const Bytes png = framed->EncodePng();
    Bytes huge = png;
    // The width of a PNG stands in the bytes 16 to 19, highest first. A 1 in byte 17 adds 65536 to
    // the 12 pixels.
    huge.at(17) = 1;
    const Bytes packed = PackPixels(*framed->Pixels());
    Bytes hugePacked = packed;
    hugePacked.at(6) = 1;
    Bytes emptyPacked = packed;
    emptyPacked.at(4) = 0;
    // What begins as a JPEG is read as one, though other readers would take the rest: here a picture of 40 by
    // 20 pixels after the header of one of 259 by 258.
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"></svg>)";
    const Bytes jpegThenSvg = BytesOf(std::string("\xff\xd8\xff\xc0\x20\x20\x08\x01\x02\x01\x03") + svg);
    for (const Bytes& file :
         {Bytes{}, BytesOf("<html>"), Bytes(png.begin(), png.begin() + 50), huge, Bytes{0xff, 0xd8, 0xff},
          Bytes(packed.begin(), packed.end() - 1), hugePacked, emptyPacked, jpegThenSvg}) {
        // Refused when the texture is made and not at its first drawing, from memory as well as
        // from a file.
        EXPECT_THROW(Texture::Decode(file), std::runtime_error);
        WriteFileAtomically(TempFolder() + "/faulty.png", TextOf(file));
        EXPECT_THROW(Texture::FromFile(TempFolder() + "/faulty.png"), std::runtime_error);
    }

    // The ends of these look whole, so only decoding finds the fault.
    Bytes taller = packed;
    // The picture is 12 rows high, so the file now promises a row that it doesn't hold.
    taller.at(8) = 13;
    Bytes damaged = packed;
    damaged.at(20) = 0xff;
    const Bytes withHalvings = PackPixels(*framed->Pixels(), 2);
    Bytes noBlocks = withHalvings;
    noBlocks.at(noBlocks.size() - 8) = 0;
    Bytes moreBlocks = withHalvings;
    moreBlocks.at(moreBlocks.size() - 8) = 4;
    Bytes longerBlock = withHalvings;
    longerBlock.at(longerBlock.size() - 20) += 1;
    for (const Bytes& file : {taller, damaged, Bytes(packed.begin(), packed.begin() + 12),
                              BytesOf("\xff\xd8" + svg), jpegThenSvg})
        EXPECT_THROW(DecodePicture(file), std::runtime_error);
    // Damage among the stored halvings must stop both readers, including the one that wants only
    // the whole picture.
    for (const Bytes& file : {noBlocks, moreBlocks, longerBlock}) {
        EXPECT_THROW(DecodePicture(file), std::runtime_error);
        EXPECT_THROW(DecodeHalvedPicture(file, 1), std::runtime_error);
    }

    // A decoded texture may be shared, so a write must throw instead of changing it for its other
    // users.
    EXPECT_THROW(framed->SetPixel(0, 0, kGreen), std::logic_error);
    // The area is cut to the picture: from 4 to its edge at 12 leaves 8 by 8.
    const Ref<Texture> copy = framed->Copy({4, 4, 50, 50});
    // The fill is cut as well and reaches only the last row of the copy, row 7.
    copy->Fill({-5, 7, 100, 100}, kRed);
    EXPECT_EQ(copy->Size(), (Vec2{8, 8}));
    EXPECT_EQ(copy->GetPixel(0, 0), kGreen);
    EXPECT_EQ(copy->GetPixel(7, 7), kRed);
    // This is the pixel that became (7, 7) in the copy; it is still blue, so the copy has pixels
    // of its own.
    EXPECT_EQ(framed->GetPixel(11, 11), kBlue);
}

}  // namespace
