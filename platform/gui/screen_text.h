#pragma once

#include <string>

#include "platform/gui/gui.h"

namespace platform {

/// A line of text at a fixed place of the screen. It shows for as long as there is a `ScreenTextLayer`.
class ScreenText : public Component {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 20;
    /// From the bottom left of the screen up to the top left of the text.
    Vec2 pixelOffset;

private:
    void OnAttached() override;
};

/// Draws every `ScreenText`. It takes no touches.
class ScreenTextLayer : public GuiLayer {
    void OnAttached() override { SetShown(true); }
    void OnGui(Gui& gui) override;
};

}  // namespace platform
