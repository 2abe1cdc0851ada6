#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/font.h"
#include "platform/engine/scene_object.h"

namespace platform {

struct InputEvent;

struct GuiColors {
    static constexpr Color kWhite = Color::White();
    static constexpr Color kGrey = Color::FromRgb(0xa79fc2);
    static constexpr Color kGreen = Color::FromRgb(0x7ff05c);
    static constexpr Color kYellow = Color::FromRgb(0xffe066);
    static constexpr Color kRed = Color::FromRgb(0xff6b72);
    static constexpr Color kInk = Color::FromRgb(0x25104f);

    static constexpr Color kButtonFace = Color::FromRgb(0x7a3fe6);
    static constexpr Color kRestingFace = Color::FromRgb(0x2f1468);
    static constexpr Color kActionFace = Color::FromRgb(0x3db538);
    static constexpr Color kWarningFace = Color::FromRgb(0xe32a82);
};

/// An immediate-mode GUI for developers' overlays: every pass states its controls anew, and the caller keeps
/// their state. Coordinates count from the top left of a screen that is `kWidth` wide.
class Gui {
public:
    static constexpr float kWidth = 720;
    static Vec2 ScreenSize();

    /// For the text of the controls that follow.
    float fontSize = 14;

    /// A ground for other controls. Touches on it are kept from the game.
    void Panel(const Rect& rect, float radius);
    /// A panel with a title strip that drags it, though never off the screen.
    void Window(Rect& rect, std::string_view title);
    static constexpr float kTitleHeight = 20;
    /// A sunken box.
    void Well(const Rect& rect);
    void Shape(const Rect& rect, const ShapeStyle& style);

    /// The first line of the text, cut off at the end of `rect`.
    void Label(const Rect& rect, std::string_view text, Color color = GuiColors::kWhite);
    void Heading(const Rect& rect, std::string_view text, Color color = GuiColors::kYellow,
                 TextAlign align = TextAlign::Left);
    void Text(const Rect& rect, std::string_view text, const TextStyle& style);

    /// True in the pass after it was tapped.
    bool Button(const Rect& rect, std::string_view text, Color color = GuiColors::kWhite,
                Color face = GuiColors::kButtonFace);
    /// A button that is white while it is on and grey while it is off.
    bool Choice(const Rect& rect, std::string_view text, bool isOn);
    void Toggle(const Rect& rect, std::string_view text, bool& isOn);
    /// A line of a list behind its selection mark; true when tapped.
    bool Row(const Rect& rect, std::string_view text, Color color, bool isSelected);

    /// A well whose rows scroll by dragging and by the wheel. Calls `row(index, rect)` for those on show.
    /// Answers whether it stands at its end.
    template <class RowFunction>
    bool List(const Rect& rect, Vec2& scroll, std::size_t count, float rowHeight, RowFunction row) {
        const Rect content = BeginScroll(rect, scroll, static_cast<float>(count) * rowHeight);
        for (auto index = static_cast<std::size_t>(scroll.y / rowHeight); index < count; ++index) {
            const float top = content.y + static_cast<float>(index) * rowHeight;
            if (top >= rect.Bottom()) break;
            row(index, Rect{content.x, top, content.width, rowHeight});
        }
        EndScroll();
        return content.Bottom() <= rect.Bottom();
    }
    /// A well with wrapped text that scrolls.
    void TextArea(const Rect& rect, Vec2& scroll, std::string_view text);

private:
    friend class GuiLayer;

    struct Item {
        Rect rect;
        Rect clip;
        ShapeStyle shape;
        Ref<TextLayout> text;
    };
    struct CachedText {
        std::string text;
        TextStyle style;
        Vec2 box;
        Ref<TextLayout> layout;
    };
    /// What the finger and the wheel did since the last pass.
    struct Gestures {
        bool pressed = false;
        bool tapped = false;
        Vec2 drag;
        float wheel = 0;
    };

    bool TakeInput(const InputEvent& event);
    void BeginPass();
    void EndPass();
    void Draw(DrawList& list) const;

    bool IsPressedIn(const Rect& rect) const;
    /// How far the finger moved `state`, which it holds from a press inside `handle` until the next press.
    Vec2 DragOf(const void* state, const Rect& handle);
    Rect BeginScroll(const Rect& rect, Vec2& scroll, float contentHeight);
    void EndScroll();
    TextStyle BodyStyle(Color color) const;
    Ref<TextLayout> Layout(std::string_view text, const TextStyle& style, Vec2 box);

    std::vector<Item> items_;
    std::vector<Rect> panels_;
    Rect clip_;
    /// A layout lives for as long as every pass asks for it.
    std::vector<CachedText> texts_;
    std::vector<CachedText> lastTexts_;

    Gestures gestures_;
    Vec2 pointer_;
    Vec2 pressPoint_;
    bool isHeld_ = false;
    bool hasStrayed_ = false;
    const void* dragged_ = nullptr;
};

/// A component that shows a GUI above the game and below the host's ads. The layer shown last is on top.
/// While hidden it holds no memory and takes no part in input or drawing.
class GuiLayer : public Component {
public:
    bool IsShown() const { return static_cast<bool>(gui_); }
    void SetShown(bool isShown);

protected:
    /// One pass; runs every frame while the layer is shown.
    virtual void OnGui(Gui& gui) = 0;
    /// Answers true to keep the back key from the game.
    virtual bool OnBackKey() { return false; }

private:
    struct Stack;

    void OnLateFrame() final;

    Ref<Gui> gui_;
};

}  // namespace platform
