/*
 * These tests build small scenes, capture the screen or the window's surface and compare single
 * pixels. The expected coordinates follow from a camera at (100, 100) in the middle of a 720 by
 * 1280 screen, with 100 pixels to a world unit and y pointing up in the world but down on the
 * screen. Scene changes are made directly on the objects and must show in the next capture or
 * frame.
 */
#include "platform/engine/scene_drawing.h"

#include <SDL.h>

#include "platform/engine/canvas.h"
#include "platform/engine/display.h"
#include "platform/engine/object_template.h"
#include "platform/engine/raster/bitmap.h"
#include "platform/engine/screen.h"
#include "tests/support/engine_test.h"

using namespace platform;

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

class SceneDrawingTest : public EngineTest {
protected:
    SceneDrawingTest() {
        camera->Owner()->tag = "MainCamera";
        // Away from the origin, so that a conversion which forgets the camera's position gives
        // wrong pixels.
        camera->Owner()->transform.localPosition = {100, 100, 0};
    }

    static Ref<SceneObject> Build(std::string_view json) {
        return ObjectTemplate::Decode(BytesOf(json))->Instantiate();
    }

    /// One world unit wide.
    static Ref<SpriteRenderer> AddSquare(Color color, Vec3 position) {
        const auto square = SceneObject::Create("square")->AddComponent<SpriteRenderer>();
        square->sprite = Make<Sprite>(Texture::Create(100, 100, color));
        square->Owner()->transform.localPosition = position;
        return square;
    }

    // Takes a new capture at each call, so a change to the scene is seen without a Step in
    // between.
    static Color At(int x, int y) { return Display::Get().Capture()->GetPixel(x, y); }

    Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
};

TEST_F(SceneDrawingTest, ACameraShowsItsLayersInSortingOrder) {
    // One unit right and two up from the camera: 360 + 100 = 460 and 640 - 200 = 440. The depth of
    // 3 passes through unchanged, which lets the way back restore the same point.
    EXPECT_NEAR((camera->WorldToScreenPoint({101, 102, 3}) - Vec3{460, 440, 3}).Length(), 0, 0.01);
    EXPECT_NEAR((camera->ScreenToWorldPoint({460, 440, 3}) - Vec3{101, 102, 3}).Length(), 0, 0.01);

    const auto red = AddSquare(kRed, {101, 102, 0});
    // Both squares cover the same pixels, and each step below brings in a stronger rule: the
    // smaller z wins, then the sorting order beats z, then the sorting layer beats the order.
    const auto green = AddSquare(kGreen, {101, 102, 1});
    EXPECT_EQ(At(460, 440), kRed) << "nearer";
    green->sortingOrder = 1;
    EXPECT_EQ(At(460, 440), kGreen);
    red->sortingLayer = "UI";
    EXPECT_EQ(At(460, 440), kRed);
    camera->cullingMask = Layers::Mask("Default");
    // The mask looks at the layer of the object, not at the sorting layer set above, so red
    // disappears only now.
    red->Owner()->layer = Layers::kUI;
    EXPECT_EQ(At(460, 440), kGreen);
    camera->SetEnabled(false);
    EXPECT_EQ(At(460, 440), Color::Black());
}

TEST_F(SceneDrawingTest, ACanvasScalesAndAnchorsItsRectangles) {
    Screen::SetResolution(1080, 2340);
    const auto canvas = Build(R"({"components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
        {"name": "corner", "position": [10, -20], "components": [
            {"type": "RectLayout", "anchor": [0, 1], "pivot": [0, 1], "size": [100, 50]},
            {"type": "CanvasPicture", "color": "#f00"}]}]})");
    const auto corner = canvas->Find("corner")->GetComponent<RectLayout>();
    // Anchor and pivot are the top left corner, so (10, -20) means 10 right and 20 down. The scale
    // is 1.5, which is 1080 / 720 and follows the width, since the height would give 2340 / 1280,
    // about 1.83. That makes 15, 30, 150 and 75.
    EXPECT_EQ(PixelRect::Nearest(corner->ScreenRect()), (PixelRect{15, 30, 150, 75}));
    EXPECT_EQ(At(16, 31), kRed);

    const auto square = AddSquare(kGreen, {});
    square->Owner()->SetParent(canvas, true);
    // Sets a world position on a child of the canvas, so whatever the parent's transform does must
    // be undone for the square to land on this pixel.
    square->Owner()->transform.SetPosition(camera->ScreenToWorldPoint({900, 300, 0}));
    EXPECT_EQ(At(900, 300), kGreen) << "world positions hold on a canvas";

    // With the reference equal to the real size the scale is 1, and the rectangle has the numbers
    // of the template again.
    canvas->GetComponent<CanvasScaler>()->referenceResolution = Screen::Size();
    EXPECT_EQ(PixelRect::Nearest(corner->ScreenRect()), (PixelRect{10, 20, 100, 50}));
}

TEST_F(SceneDrawingTest, ACanvasLiesUnderBetweenOrOverTheWindowsOfTheStage) {
    // Stands in for two windows: a green page over the whole screen at order 1 and a blue bar over
    // its top 100 rows at order 2.
    Display::Get().onCollect.Add([](DrawList& list) {
        list.SetOrder({DrawOrder::kStage, 1});
        list.AddShape({}, {0, 0, 720, 1280}, {kGreen});
        list.SetOrder({DrawOrder::kStage, 2});
        list.AddShape({}, {0, 0, 720, 100}, {kBlue});
    });
    const auto canvas =
        Build(R"({"components": [{"type": "Canvas"}, {"type": "CanvasPicture", "color": "#f00"}]})")
            ->GetComponent<Canvas>();
    // The first point lies in both windows, the second only in the page, so the pair tells where
    // the canvas sits among them.
    const auto barAndPage = [] { return std::pair(At(50, 50), At(50, 500)); };
    EXPECT_EQ(barAndPage(), std::pair(kRed, kRed));
    canvas->mode = CanvasMode::Camera;
    EXPECT_EQ(barAndPage(), std::pair(kBlue, kGreen));
    // Between orders 1 and 2: the canvas covers the page but stays under the bar.
    canvas->stageOrder = 1.5f;
    EXPECT_EQ(barAndPage(), std::pair(kBlue, kRed));
}

TEST_F(SceneDrawingTest, AnEmbeddedObjectShowsOnlyWhereItIsEmbedded) {
    camera->Owner()->transform.localPosition = {};
    const Ref<SceneObject> object = AddSquare(kRed, {0, 1, 0})->Owner();
    SetEmbedded(*object, true);
    Display::Get().onCollect.Add(object, [&object](DrawList& list) {
        // The matrix puts the object's world origin at pixel (100, 300). The square is one unit
        // above it, so it is centred on (100, 200).
        DrawEmbedded(list, {Matrix::Translation({100, 300})}, *object);
    });
    EXPECT_EQ(At(100, 200), kRed);
    // Where the camera would show the square, at 640 - 100 = 540, nothing may appear while it is
    // embedded.
    EXPECT_EQ(At(360, 540), Color::Black());
    SetEmbedded(*object, false);
    EXPECT_EQ(At(360, 540), kRed);
}

TEST_F(SceneDrawingTest, AResizedWindowShowsTheScreenBetweenBars) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    Display::Get().OpenWindow("Test");
    EXPECT_TRUE(Display::Get().DrawFrame());
    // Nothing has changed since the last frame, so none is drawn.
    EXPECT_FALSE(Display::Get().DrawFrame());

    // The window's id is taken from the first window event in the queue, and the events before it
    // are dropped.
    SDL_Event event;
    while (SDL_PollEvent(&event) && event.type != SDL_WINDOWEVENT) continue;
    SDL_SetWindowSize(SDL_GetWindowFromID(event.window.windowID), 560, 640);
    EXPECT_TRUE(Display::Get().DrawFrame());
    // The scale is the smaller of 560 / 720 and 640 / 1280, so 0.5. The screen is then 360 wide
    // and leaves (560 - 360) / 2 = 100 for each bar, which makes x = 100 its left edge and 460 its
    // right.
    EXPECT_EQ(Display::Get().WindowToScreen({100, 0}), Vec2{});
    EXPECT_EQ(Display::Get().WindowToScreen({460, 640}), Screen::Size());
}

TEST_F(SceneDrawingTest, AWindowIsPaintedInItsOwnPixelsThroughChangesAndResizes) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    Display::Get().OpenWindow("Test");
    const auto square = AddSquare(kRed, {101, 102, 0});
    Display::Get().DrawFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event) && event.type != SDL_WINDOWEVENT) continue;
    SDL_Window* window = SDL_GetWindowFromID(event.window.windowID);
    // Asks for the surface at each call, because SDL invalidates the old one when the window is
    // resized. The pitch counts bytes and a pixel has four, and the mask drops the top byte, which
    // carries no colour.
    const auto shownAt = [&](int x, int y) {
        const SDL_Surface* surface = SDL_GetWindowSurface(window);
        return static_cast<const Pixel*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffff;
    };
    // Compares pixel by pixel without scaling, so it holds only while the window has the size of
    // the screen.
    const auto showsTheScreen = [&] {
        const Ref<Texture> capture = Display::Get().Capture();
        for (int y = 0; y < capture->Height(); ++y) {
            for (int x = 0; x < capture->Width(); ++x) {
                if (shownAt(x, y) != (capture->Pixels()->Row(y)[x] & 0xffffff)) return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(showsTheScreen());
    square->Owner()->transform.localPosition = {100, 101, 0};
    EXPECT_TRUE(Display::Get().DrawFrame());
    EXPECT_TRUE(showsTheScreen());

    // What the window holds is the frame itself: nothing else is copied there.
    static_cast<Pixel*>(SDL_GetWindowSurface(window)->pixels)[0] = 0xff123456;
    // The changed pixel alone is no reason to draw, so it must survive this call and be found in
    // the shown frame.
    EXPECT_FALSE(Display::Get().DrawFrame());
    EXPECT_EQ(Display::Get().Shown()->Pixels()->Row(0)[0], 0xff123456);

    SDL_SetWindowSize(window, 560, 640);
    EXPECT_TRUE(Display::Get().DrawFrame());
    EXPECT_EQ(shownAt(10, 320), 0u) << "a bar";
    // The square's centre is at (360, 540) on the screen, so at (100 + 180, 270) in the window.
    // Being 50 pixels high there, it covers rows 245 to 295, and 285 is among them.
    EXPECT_EQ(shownAt(280, 320 - 35), 0xff0000u) << "the square, at half the size";
    square->sprite = Make<Sprite>(Texture::Create(100, 100, kGreen));
    EXPECT_TRUE(Display::Get().DrawFrame());
    EXPECT_EQ(shownAt(280, 320 - 35), 0x00ff00u);
}

}  // namespace
