#pragma once

#include <vector>

#include "platform/base/process.h"
#include "platform/toolkit/panel.h"

namespace platform {

class AudioClip;
class TouchTracker;
class SceneObject;
struct InputEvent;

/// What the app may set for all widgets.
struct ToolkitSettings : ProcessWide<ToolkitSettings> {
    /// For texts that name no font; empty means `Font::kDefault`. Fonts are added with `Font::Register`.
    std::string defaultFont;
    /// For buttons that name no sound.
    Ref<AudioClip> buttonSound;
    float soundVolume = 1;
};

/// The root of all widgets. From its first use on it takes the input, runs the animations and is drawn, every
/// frame.
class Stage : public ProcessWide<Stage> {
public:
    Stage();
    ~Stage();

    /// Covers the screen, in design pixels. Its children are the windows.
    const Ref<Panel>& Root();
    /// Scales the root so that `size` just fits the screen; the other side is then longer than designed.
    /// Until this is called a design pixel is a screen pixel.
    void SetDesignSize(Vec2 size);
    /// Screen pixels to a design pixel.
    float ContentScale() const;
    /// Screen pixels count from the top left.
    Vec2 ScreenToRoot(Vec2 point) const { return point / ContentScale(); }
    Vec2 RootToScreen(Vec2 point) const { return point * ContentScale(); }

    /// Stands for the stage among the scene's objects; where it is makes no difference to the widgets.
    Ref<SceneObject> StageObject();

    /// The widget that a touch at that screen position would reach, if any.
    Ref<Widget> HitTest(Vec2 screenPoint);
    bool IsPointerOnUI();

    /// The input that has the keyboard, if any.
    Ref<TextInput> Focus() const;
    void SetFocus(const Ref<TextInput>& input);

    /// Calls `step` every frame with the frame's game time, until it answers false or its owner is gone. A
    /// step that is already running is not added again.
    void Animate(Delegate<bool(float)> step);

    void Draw(DrawList& list);
    /// As `Draw` would draw that widget as a window of its own, be it on the stage or not.
    void DrawAlone(Widget& widget, DrawList& list) const;

private:
    void ReadInput();
    void Handle(const InputEvent& event);
    void RunAnimations();

    struct Animation {
        Delegate<bool(float)> step;
        bool isRunning = true;
    };

    Ref<Panel> root_;
    Ref<TouchTracker> touch_;
    Weak<SceneObject> object_;
    Weak<TextInput> focus_;
    std::vector<Animation> animations_;
    Vec2 designSize_;
};

}  // namespace platform
