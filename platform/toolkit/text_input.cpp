/*
 * Edits one line of UTF-8 text at a caret that is counted in bytes. Type and the deleting keys
 * both go through Edit, which replaces a range, sets the caret behind it and raises onChanged. A
 * line too long for the field slides sideways, and drawing, CaretRect and PlaceCaret all take that
 * shift from LineStart, so letters, caret and taps agree.
 */
#include "platform/toolkit/text_input.h"

#include <algorithm>
#include <cmath>

#include "platform/base/text.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/toolkit/stage.h"

namespace platform {
namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

bool IsContinuation(char byte) {
    // The later bytes of a UTF-8 character have the form 10xxxxxx: 0xA9 is one, 0x41 is not.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t CharacterBefore(std::string_view text, std::size_t offset) {
    // Goes back at least one byte, then on past continuation bytes. In "aé", which has three
    // bytes, 3 leads to 1; 0 stays 0.
    while (offset > 0 && IsContinuation(text[--offset])) {
    }
    return offset;
}

std::size_t CharacterAfter(std::string_view text, std::size_t offset) {
    // The mirror of the above: in "aé" 1 leads to 3, and the end of the text stays where it is.
    while (offset < text.size() && ++offset < text.size() && IsContinuation(text[offset])) {
    }
    return offset;
}

}  // namespace

TextInput::TextInput() {
    TextStyle style = Style();
    style.align = TextAlign::Left;
    SetStyle(std::move(style));
    // A long line slides instead, so the letters keep their size.
    SetFit(Fit::None);
}

void TextInput::SetPrompt(std::string_view prompt) {
    prompt_ = prompt;
    promptLayout_ = nullptr;
}

void TextInput::SetPromptColor(Color color) {
    promptColor_ = color;
    promptLayout_ = nullptr;
}

bool TextInput::HasFocus() const {
    return Stage::Get().Focus().Get() == this;
}

void TextInput::Type(std::string_view typed) {
    std::u32string characters = DecodeUtf8(typed);
    // Line breaks are control characters too, so pasted text stays on one line.
    std::erase_if(characters, [](char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0); });
    // Counted in characters, not bytes. With a maxLength of 10 and 8 characters present, 2 of a
    // paste of 5 go in. SetText may have put in more than the limit; the room is then negative and
    // the clamp makes it 0.
    const std::ptrdiff_t room = maxLength - std::ssize(DecodeUtf8(Text()));
    characters.resize(std::clamp<std::ptrdiff_t>(room, 0, std::ssize(characters)));
    Edit(caret_, caret_, EncodeUtf8(characters));
}

void TextInput::Press(Key key) {
    switch (key) {
        case Key::Backspace:
            Edit(CharacterBefore(Text(), caret_), caret_, "");
            break;
        case Key::Delete:
            Edit(caret_, CharacterAfter(Text(), caret_), "");
            break;
        case Key::Left:
            caret_ = CharacterBefore(Text(), caret_);
            break;
        case Key::Right:
            caret_ = CharacterAfter(Text(), caret_);
            break;
        case Key::LineStart:
            caret_ = 0;
            break;
        case Key::LineEnd:
            caret_ = Text().size();
            break;
        case Key::Enter:
            Stage::Get().SetFocus(nullptr);
            break;
        default:
            break;
    }
}

void TextInput::Edit(std::size_t begin, std::size_t end, std::string_view replacement) {
    // Backspace at the start, Delete at the end and typing into a full field all end here, without
    // onChanged.
    if (begin == end && replacement.empty()) return;
    SetText(std::string(Text()).replace(begin, end - begin, replacement));
    // Must follow SetText, which moves the caret to the end through OnTextChanged.
    caret_ = begin + replacement.size();
    onChanged();
}

void TextInput::PlaceCaret(Vec2 point) {
    // Undoes the shift the line is drawn with: if it starts at -50, a tap at 20 means 70 in the
    // layout.
    const float start = LineStart(Layout()->Size().x, Layout()->CaretAt(caret_).x);
    caret_ = std::min(Layout()->OffsetAt({point.x - start, Height() / 2}), Text().size());
}

float TextInput::LineStart(float lineWidth, float caretX) const {
    const float room = Width() - kCaretWidth;
    // With a room of 200, a caret at 260 gives -60 and so shows at 200, the right edge; a caret at
    // 150 gives 0.
    if (lineWidth > room) return std::min(0.0f, room - caretX);
    if (Style().align == TextAlign::Left) return 0;
    return (room - lineWidth) / (Style().align == TextAlign::Center ? 2.0f : 1.0f);
}

const Ref<TextLayout>& TextInput::PromptLayout() {
    if (!promptLayout_) {
        TextStyle style = EffectiveStyle();
        style.color = promptColor_;
        // The prompt does not slide as the text does, so it has to fit.
        style.shrink = true;
        promptLayout_ = Make<TextLayout>(prompt_, style, Size());
    }
    return promptLayout_;
}

Rect TextInput::CaretRect() {
    const Rect caret = Layout()->CaretAt(caret_);
    if (Text().empty() && !prompt_.empty()) {
        const float promptStart = PromptLayout()->CaretAt(0).x;
        // Leaves one caret width free before the prompt: if that starts at 20, the caret covers 14
        // to 17.
        return {std::max(0.0f, promptStart - 2 * kCaretWidth), caret.y, kCaretWidth, caret.height};
    }
    return {LineStart(Layout()->Size().x, caret.x) + caret.x, caret.y, kCaretWidth, caret.height};
}

void TextInput::DrawContent(DrawList& list, const Paint& paint) {
    // Grown so that the outline of letters at the edge is not cut off.
    list.PushClip(paint.transform, Bounds().Grown(Style().outline));
    if (!Text().empty()) {
        const float start = LineStart(Layout()->Size().x, Layout()->CaretAt(caret_).x);
        list.AddText(paint, Layout(), {start, 0});
    } else if (!prompt_.empty()) {
        list.AddText(paint, PromptLayout());
    }
    // Shown for the first 0.6 of each blink, in real time.
    if (HasFocus() && std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds * 0.6) {
        list.AddShape(paint, CaretRect(), {.fill = Style().color});
    }
    list.PopClip();
}

}  // namespace platform
