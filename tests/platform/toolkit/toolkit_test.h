/*
 * Prepares a stage, a font and a small package for toolkit tests, and gives them short ways to
 * load XML, act as a finger or keyboard and read the outcome. Load writes and adds the package
 * "test", Show builds a view from it and puts that on the stage, and callbacks made by Say collect
 * words in `heard` until TakeHeard empties it.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "platform/engine/device.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/engine/texture.h"
#include "platform/toolkit/package.h"
#include "platform/toolkit/stage.h"
#include "tests/support/engine_test.h"

namespace platform {

/// A stage at 720 by 1280, the built default font, and a package "kit" with a picture "dot" and a few
/// components.
class ToolkitTest : public EngineTest {
protected:
    ToolkitTest() {
        const std::string font = "DynamicFont/CarterOne.otf";
        WriteAsset(font, ReadFile(Device::AssetsFolder() + "/" + font).value());
        WriteAsset("UI/kit/dot.png", TextOf(Texture::Create(20, 10, Color::White())->EncodePng()));
        WriteAsset("UI/kit/package.xml", R"(<package id="kit00000">
            <picture name="dot" slice="4 2"/>
            <style name="big" fontSize="60" color="#ff0000"/>
            <component name="button" kind="button" size="200 100">
              <image name="bg" src="dot" box="0 0 * *"/>
              <text name="title" text="OK"/>
            </component>
            <component name="row" size="300 100"><text name="title"/></component>
          </package>)");
        Stage::Get().SetDesignSize({720, 1280});
    }

    /// Loads the package "test" with those components.
    void Load(const std::string& components) {
        Package::RemoveAll();
        WriteAsset("UI/test/package.xml", "<package id='test0000' uses='kit'>\n" + components + "</package>");
        Package::Add("UI/test");
    }

    /// Puts a full-screen component with that content on the stage.
    Ref<Panel> Show(const std::string& content, const std::string& otherComponents = "") {
        Load(otherComponents + "<component name='view' size='720 1280'>" + content + "</component>");
        const Ref<Panel> view = Package::Create("test", "view").Cast<Panel>();
        // On a screen of another shape the root is not 720 by 1280, and this resize is what brings
        // anchors and stretched boxes into play. Views shown earlier stay on the stage until they
        // are disposed.
        view->SetSize(Stage::Get().Root()->Size());
        Stage::Get().Root()->AddChild(view);
        return view;
    }

    void Tap(Vec2 point) {
        PointerDown(point);
        PointerUp();
    }

    /// Over ten frames; the finger stays down.
    void Drag(Vec2 from, Vec2 to) {
        PointerDown(from);
        for (int i = 1; i <= 10; ++i) PointerMove(Lerp(from, to, static_cast<float>(i) / 10));
    }

    void Post(InputEvent event) {
        Input::Get().Post(std::move(event));
        Step();
    }

    /// A callback that appends `word` to `heard`.
    template <class... Args>
    Action<Args...> Say(const std::string& word) {
        // `word` is captured by value because the callback outlives this call.
        return {ProcessOwner(), [this, word] { heard += (heard.empty() ? "" : " ") + word; }};
    }
    void SayOnClick(const Ref<Widget>& widget) { widget->onClick.Add(Say<const Ref<Widget>&>(widget->name)); }
    std::string TakeHeard() { return std::exchange(heard, ""); }

    static std::vector<DrawCommand> Drawn() {
        // Draws into a fresh list, so the commands reflect the stage at this moment.
        DrawList list(Screen::Size());
        Stage::Get().Draw(list);
        return list.Sorted();
    }

    static std::vector<float> BoxOf(const Ref<Widget>& widget) {
        // These are screen pixels, not design units.
        const Rect rect = widget->ScreenRect();
        return {rect.x, rect.y, rect.width, rect.height};
    }

    std::string heard;
};

}  // namespace platform
