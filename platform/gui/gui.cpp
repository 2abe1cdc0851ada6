/*
 * Builds the interface afresh in each pass: a call such as Button records what to draw and answers
 * at once whether it was tapped. TakeInput gathers gestures between passes and tests them against
 * the panels of the last pass; the controls read them, and EndPass clears them. Draw only replays
 * the recorded items. Stack offers events to the layers from the front and draws them from the
 * back.
 */
#include "platform/gui/gui.h"

#include <algorithm>
#include <utility>

#include "platform/base/process.h"
#include "platform/engine/display.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"

namespace platform {
namespace {

constexpr float kDepth = (DrawOrder::kOverlay + DrawOrder::kHost) / 2;
/// A finger that moves further is dragging, not tapping.
constexpr float kTapSlack = 10;
constexpr float kWheelStep = 60;
constexpr float kPadding = 6;
constexpr float kScrollBarWidth = 4;
/// More than fits across the screen.
constexpr std::size_t kLongestLabel = 240;

constexpr Color kGround = Color::FromRgb(0x41198f);
constexpr Color kHollow = Color::FromRgb(0x1d0b45);
constexpr Color kEdge = Color::FromRgb(0x9a5cff);

// Screen pixels per GUI unit. The layout is kWidth units wide on any screen; only its height
// varies.
float Scale() {
    return Screen::Size().x / Gui::kWidth;
}

}  // namespace

Vec2 Gui::ScreenSize() {
    return Screen::Size() / Scale();
}

void Gui::Shape(const Rect& rect, const ShapeStyle& style) {
    items_.push_back({.rect = rect, .clip = clip_, .shape = style});
}

void Gui::Panel(const Rect& rect, float radius) {
    // TakeInput accepts presses only inside recorded panels, so a control outside them is drawn
    // but cannot be tapped.
    panels_.push_back(rect);
    Shape(rect, {.fill = kGround, .corners = {radius}, .lineWidth = radius > 0 ? 2.f : 0.f, .line = kEdge});
}

void Gui::Window(Rect& rect, std::string_view title) {
    // The address of rect identifies the drag, so the caller must keep the same Rect object from
    // pass to pass. The new position is written back into it.
    const Vec2 wanted = rect.Position() + DragOf(&rect, {rect.x, rect.y, rect.width, kTitleHeight});
    const Vec2 limit = ScreenSize() - rect.Size();
    // The max comes last: a window 50 units wider than the screen has a limit.x of -50 and still
    // rests at 0, with its left edge in sight.
    rect.x = std::max(std::min(wanted.x, limit.x), 0.f);
    rect.y = std::max(std::min(wanted.y, limit.y), 0.f);
    Panel(rect, 12);
    Heading({rect.x, rect.y + 2, rect.width, kTitleHeight - 2}, title, GuiColors::kWhite, TextAlign::Center);
}

void Gui::Well(const Rect& rect) {
    Shape(rect, {.fill = kHollow, .corners = {fontSize * 0.6f}});
}

void Gui::Text(const Rect& rect, std::string_view text, const TextStyle& style) {
    items_.push_back({.rect = rect, .clip = clip_, .text = Layout(text, style, rect.Size())});
}

void Gui::Label(const Rect& rect, std::string_view text, Color color) {
    TextStyle style = BodyStyle(color);
    style.verticalAlign = TextVerticalAlign::Middle;
    Text(rect, text.substr(0, std::min(text.find('\n'), kLongestLabel)), style);
    // Text that is too long is cut off at the label's edge, and by the scroll area's clip where
    // there is one.
    items_.back().clip = clip_.Intersection(rect);
}

void Gui::Heading(const Rect& rect, std::string_view text, Color color, TextAlign align) {
    Text(rect, text,
         {.size = fontSize,
          .color = color,
          .outline = fontSize / 12,
          .outlineColor = GuiColors::kInk,
          .align = align,
          .verticalAlign = TextVerticalAlign::Middle,
          .shrink = true});
}

bool Gui::Button(const Rect& rect, std::string_view text, Color color, Color face) {
    const bool isPressed = IsPressedIn(rect);
    // At height 44 the lip is 4: the face is 40 high, and the darker shape behind it shows for 4
    // units below. While held, the face moves down by 4 and covers it.
    const float lip = rect.height / 11;
    const Corners corners{rect.height * 0.32f};
    const Rect top{rect.x, rect.y + (isPressed && isHeld_ ? lip : 0), rect.width, rect.height - lip};
    Shape({rect.x, rect.y + lip, rect.width, top.height},
          {.fill = Lerp(face, Color::Black(), 0.4f), .corners = corners});
    Shape(top, {.fill = face,
                .corners = corners,
                .lineWidth = lip / 2,
                .line = Lerp(face, GuiColors::kWhite, 0.22f)});
    Heading({top.x + 3, top.y, top.width - 6, top.height}, text, color, TextAlign::Center);
    // Taking the tap clears it, so where controls overlap, the one called first gets it.
    return isPressed && std::exchange(gestures_.tapped, false);
}

bool Gui::Choice(const Rect& rect, std::string_view text, bool isOn) {
    return isOn ? Button(rect, text) : Button(rect, text, GuiColors::kGrey, GuiColors::kRestingFace);
}

void Gui::Toggle(const Rect& rect, std::string_view text, bool& isOn) {
    if (Choice(rect, text, isOn)) isOn = !isOn;
}

bool Gui::Row(const Rect& rect, std::string_view text, Color color, bool isSelected) {
    if (isSelected) Shape(rect, {.fill = kGround, .corners = {rect.height / 4}});
    const float indent = fontSize * 1.5f;
    Shape(Rect::Around({rect.x + indent / 2, rect.Center().y}, Vec2{0.7f, 0.7f} * fontSize),
          {.fill = isSelected ? color : Color::Clear(),
           .corners = {.ellipse = true},
           .lineWidth = fontSize / 10,
           .line = color});
    Label({rect.x + indent, rect.y, rect.width - indent, rect.height}, text, color);
    return IsPressedIn(rect) && std::exchange(gestures_.tapped, false);
}

void Gui::TextArea(const Rect& rect, Vec2& scroll, std::string_view text) {
    TextStyle style = BodyStyle(GuiColors::kWhite);
    style.wrap = true;
    style.lineSpacing = fontSize / 5;
    const Ref<TextLayout> layout = Layout(text, style, {rect.width - 5 * kPadding, 0});
    const Rect content = BeginScroll(rect, scroll, layout->Size().y + kPadding);
    items_.push_back({.rect = content.Grown(-kPadding), .clip = clip_, .text = layout});
    EndScroll();
}

Rect Gui::BeginScroll(const Rect& rect, Vec2& scroll, float contentHeight) {
    const Rect view = rect.Grown(-kPadding);
    const float range = std::max(contentHeight - view.height, 0.f);
    // An offset beyond the end is cut before the drag is applied, or the drag would be lost: with
    // a range of 300 and a scroll of 1000, dragging down by 20 gives 280. A caller can therefore
    // pass a huge offset to show the end.
    scroll.y = std::min(scroll.y, range) - DragOf(&scroll, rect).y;
    if (rect.Contains(pointer_)) scroll.y -= gestures_.wheel * kWheelStep;
    scroll.y = std::clamp(scroll.y, 0.f, range);

    Well(rect);
    if (range > 0) {
        // A view of 100 over content of 400 gives a bar 25 long, which sits 75 down at the full
        // scroll of 300. However long the content, the bar keeps a length of at least 16.
        const float length = std::max(view.height * view.height / contentHeight, 4 * kScrollBarWidth);
        const float top = view.y + (view.height - length) * scroll.y / range;
        Shape({view.Right() - kScrollBarWidth, top, kScrollBarWidth, length},
              {.fill = kEdge, .corners = {kScrollBarWidth / 2}});
    }
    clip_ = view;
    return {view.x, view.y - scroll.y, view.width - 2 * kScrollBarWidth, contentHeight};
}

void Gui::EndScroll() {
    // Restores the whole screen, not an earlier clip, so scroll areas cannot be nested.
    clip_ = Rect::At({}, ScreenSize());
}

bool Gui::IsPressedIn(const Rect& rect) const {
    // Tests where the press began, not where the pointer is now. The clip keeps controls that are
    // scrolled out of sight from being tapped.
    return !hasStrayed_ && rect.Contains(pressPoint_) && clip_.Contains(pressPoint_);
}

Vec2 Gui::DragOf(const void* state, const Rect& handle) {
    // The press claims the drag for one state. Later passes recognise it by address, even when the
    // pointer has left the handle. Where handles overlap, the last one called keeps the drag.
    if (gestures_.pressed && handle.Contains(pressPoint_)) dragged_ = state;
    return dragged_ == state ? gestures_.drag : Vec2{};
}

TextStyle Gui::BodyStyle(Color color) const {
    // Its Latin letters are narrow and plain too, which suits a log.
    return {.font = std::string(Font::kEastAsian), .size = fontSize, .color = color};
}

Ref<TextLayout> Gui::Layout(std::string_view text, const TextStyle& style, Vec2 box) {
    const auto known = std::find_if(lastTexts_.begin(), lastTexts_.end(), [&](const CachedText& cached) {
        return cached.layout && cached.text == text && cached.box == box && cached.style == style;
    });
    if (known != lastTexts_.end()) {
        // Moves a layout from the last pass into this one. The emptied entry cannot match again,
        // so a text shown twice has two entries. Layouts that this pass does not use are dropped
        // at the next BeginPass.
        texts_.push_back(std::exchange(*known, {}));
    } else {
        texts_.push_back({std::string(text), style, box, Make<TextLayout>(text, style, box)});
    }
    return texts_.back().layout;
}

bool Gui::TakeInput(const InputEvent& event) {
    if (!event.HasPosition()) return false;
    const Vec2 last = std::exchange(pointer_, event.position / Scale());
    const bool isOnPanel = std::any_of(panels_.begin(), panels_.end(),
                                       [&](const Rect& panel) { return panel.Contains(pointer_); });

    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            if (isOnPanel) {
                gestures_ = {.pressed = true};
                pressPoint_ = pointer_;
                hasStrayed_ = false;
                dragged_ = nullptr;
            }
            return isHeld_ = isOnPanel;
        case InputEvent::Kind::Wheel:
            if (isOnPanel) gestures_.wheel += event.wheel;
            return isOnPanel;
        default:
            // A stroke that began in the game stays there, even where it crosses a panel.
            if (!isHeld_) return false;
            gestures_.drag += pointer_ - last;
            hasStrayed_ = hasStrayed_ || (pointer_ - pressPoint_).Length() > kTapSlack;
            isHeld_ = event.kind != InputEvent::Kind::PointerUp;
            // Set on release even after a long drag, which IsPressedIn then rules out through
            // hasStrayed_. A press and release that both fall between two passes still make a tap.
            gestures_.tapped = !isHeld_;
            return true;
    }
}

void Gui::BeginPass() {
    // Up to this point, the previous pass's items and panels serve for drawing and for testing
    // input.
    items_.clear();
    panels_.clear();
    lastTexts_ = std::exchange(texts_, {});
    EndScroll();
}

void Gui::EndPass() {
    // Only the gestures of one pass go; pressPoint_, isHeld_ and dragged_ must last for the whole
    // stroke.
    gestures_ = {};
}

void Gui::Draw(DrawList& list) const {
    const Paint paint{.transform = Matrix::Scaling({Scale(), Scale()})};
    for (const Item& item : items_) {
        list.PushClip(paint.transform, item.clip);
        item.text ? list.AddText(paint, item.text, item.rect.Position())
                  : list.AddShape(paint, item.rect, item.shape);
        list.PopClip();
    }
}

/// The layers on show, from the back. It joins input and drawing when the first one appears.
struct GuiLayer::Stack : ProcessWide<Stack> {
    Stack() {
        Input::Get().overlayInterceptor = &Intercept;
        Display::Get().onCollect.Add(&Draw);
    }

    // Returns its own list of references, so a callback that shows or hides layers does not
    // disturb the caller's loop.
    static std::vector<Ref<GuiLayer>> Running() {
        std::vector<Ref<GuiLayer>> running;
        for (const Weak<GuiLayer>& layer : Get().layers) {
            if (layer && layer->IsRunning()) running.push_back(layer.Lock());
        }
        return running;
    }

    static bool Intercept(const InputEvent& event) {
        const std::vector<Ref<GuiLayer>> running = Running();
        return std::any_of(running.rbegin(), running.rend(), [&](const Ref<GuiLayer>& layer) {
            return event.key == Key::Back ? layer->OnBackKey() : layer->gui_->TakeInput(event);
        });
    }

    static void Draw(DrawList& list) {
        list.SetOrder({.depth = kDepth});
        for (const Ref<GuiLayer>& layer : Running()) layer->gui_->Draw(list);
    }

    std::vector<Weak<GuiLayer>> layers;
};

void GuiLayer::SetShown(bool isShown) {
    // Showing a layer that is already on show does not bring it to the front; hiding it and
    // showing it again does, as it is then added at the end. Hiding also gives up the layer's Gui,
    // with any stroke in progress and the cached texts.
    if (isShown == IsShown()) return;
    gui_ = isShown ? Make<Gui>() : nullptr;
    std::vector<Weak<GuiLayer>>& layers = Stack::Get().layers;
    std::erase_if(layers, [](const Weak<GuiLayer>& layer) { return !layer || !layer->IsShown(); });
    if (isShown) layers.emplace_back(this);
}

void GuiLayer::OnLateFrame() {
    // The pass may hide the layer.
    const Ref<Gui> gui = gui_;
    if (!gui) return;
    gui->BeginPass();
    OnGui(*gui);
    gui->EndPass();
}

}  // namespace platform
