/*
 * Turns a plain text, a template or markup into the string and colour spans that are drawn. A
 * changed text ends up in Show, which rebuilds both and drops the cached layout; Layout makes a
 * new one when it is next needed. With Fit::Grow the field takes its size from that layout, and
 * LayoutBox leaves the growing side open so that the new size does not call for another layout.
 */
#include "platform/toolkit/text_field.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/engine/draw_list.h"
#include "platform/toolkit/stage.h"

namespace platform {
namespace {

constexpr std::string_view kOpenColor = "[color=";
constexpr std::string_view kCloseColor = "[/color]";
constexpr std::string_view kBracket = "[[";

/// Returns the text without its tags. What is no well-formed tag stays in it.
std::string ReadMarkup(std::string_view rest, std::vector<ColorSpan>& spans) {
    std::string plain;
    // Indexes into `spans` of the tags still open, innermost last. "You got
    // [color=#FF6000]3[/color]" gives "You got 3" and one span from 8 to 9.
    std::vector<std::size_t> open;
    while (!rest.empty()) {
        const std::size_t tagEnd = rest.starts_with(kOpenColor) ? rest.find(']') : rest.npos;
        const std::optional<Color> color =
            tagEnd == rest.npos ? std::nullopt
                                : Color::Parse(rest.substr(kOpenColor.size(), tagEnd - kOpenColor.size()));
        // A tag with no closing bracket or an unreadable colour has no value here and is copied as
        // plain text, character by character.
        if (color) {
            open.push_back(spans.size());
            spans.push_back({.begin = plain.size(), .color = *color});
            rest.remove_prefix(tagEnd + 1);
        } else if (rest.starts_with(kCloseColor) && !open.empty()) {
            spans[open.back()].end = plain.size();
            open.pop_back();
            rest.remove_prefix(kCloseColor.size());
        } else {
            plain += rest.front();
            // Of "[[" one bracket was copied and both are skipped, so the second cannot open a
            // tag.
            rest.remove_prefix(rest.starts_with(kBracket) ? kBracket.size() : 1);
        }
    }
    // A colour that is never closed runs to the end of the text.
    for (const std::size_t unclosed : open) spans[unclosed].end = plain.size();
    return plain;
}

/// How much of a change in length goes to the start, so that the anchored side stays where it is.
float ShareBefore(Anchor anchor) {
    return anchor == Anchor::Center ? 0.5f : anchor == Anchor::End ? 1.0f : 0.0f;
}

}  // namespace

TextField::TextField()
    : style_{.size = 28, .align = TextAlign::Center, .verticalAlign = TextVerticalAlign::Middle} {}

void TextField::SetText(std::string_view text) {
    // Otherwise the next SetVariable would fill the old template over this text. The variables
    // themselves are kept for a later template.
    template_.clear();
    if (text != text_) Show(std::string(text));
}

void TextField::SetMarkup(std::string_view text) {
    EnableMarkup(true);
    SetText(text);
}

std::string TextField::Escape(std::string_view text) {
    return ReplaceAll(text, "[", kBracket);
}

void TextField::EnableMarkup(bool enabled) {
    if (std::exchange(markup_, enabled) == enabled) return;
    if (template_.empty()) return Show(text_);
    // Filling again is needed because the values are escaped only while markup is on.
    FillTemplate();
}

void TextField::SetTemplate(std::string_view text) {
    template_ = text;
    FillTemplate();
}

void TextField::SetVariable(std::string_view variable, std::string_view value) {
    std::erase_if(variables_, [&](const auto& entry) { return entry.first == variable; });
    variables_.emplace_back(variable, value);
    if (!template_.empty()) FillTemplate();
}

void TextField::FillTemplate() {
    std::string filled;
    std::string_view rest = template_;
    while (true) {
        const std::size_t open = rest.find('{');
        // Without a "{" the search starts at npos and finds nothing either, so one check ends the
        // loop in both cases.
        const std::size_t close = rest.find('}', open);
        if (close == rest.npos) break;

        const std::string_view inside = rest.substr(open + 1, close - open - 1);
        const std::size_t equals = inside.find('=');
        const auto set = std::find_if(variables_.begin(), variables_.end(), [&](const auto& entry) {
            return entry.first == inside.substr(0, equals);
        });
        filled += rest.substr(0, open);
        if (set != variables_.end()) {
            filled += markup_ ? Escape(set->second) : set->second;
        } else {
            // An unset variable shows its default, "0" for "{cnt=0}"; without a default the braces
            // stay as written, "{cnt}".
            filled += equals == inside.npos ? rest.substr(open, close - open + 1) : inside.substr(equals + 1);
        }
        // The scan moves only through the template, so braces inside a value are not taken for
        // variables.
        rest.remove_prefix(close + 1);
    }
    Show(filled.append(rest));
}

void TextField::Show(std::string text) {
    text_ = std::move(text);
    spans_.clear();
    shown_ = markup_ ? ReadMarkup(text_, spans_) : text_;
    if (upperCase_) shown_ = ToUpper(shown_);
    Invalidate();
    OnTextChanged();
}

void TextField::SetStyle(TextStyle style) {
    if (style == style_) return;
    style_ = std::move(style);
    Invalidate();
}

void TextField::SetFit(Fit fit) {
    if (std::exchange(fit_, fit) != fit) Invalidate();
}

void TextField::SetUpperCase(bool upperCase) {
    if (std::exchange(upperCase_, upperCase) != upperCase) Show(text_);
}

void TextField::Invalidate() {
    layout_ = nullptr;
    Grow();
}

void TextField::OnResized(Vec2) {
    // A change on a side that the layout box leaves open does not touch the layout, so it is kept.
    if (LayoutBox() != layoutBox_) layout_ = nullptr;
    Grow();
}

void TextField::Grow() {
    if (fit_ != Fit::Grow) return;
    const Vec2 needed = Layout()->Size();
    const Vec2 size = style_.wrap ? Vec2{Width(), needed.y} : Vec2{needed.x, Height()};
    // Must come before SetSize, as the shift is taken from the old size. Growing from 100 to 140
    // wide moves the field back by 20 with a centred anchor, by 40 with an end anchor and
    // otherwise not at all.
    SetPosition(Position() - (size - Size()) * Vec2{ShareBefore(anchorX), ShareBefore(anchorY)});
    SetSize(size);
}

Vec2 TextField::LayoutBox() const {
    const Vec2 box{std::max(Width(), 0.0f), std::max(Height(), 0.0f)};
    if (fit_ != Fit::Grow) return box;
    return style_.wrap ? Vec2{box.x, 0} : Vec2{0, box.y};
}

TextStyle TextField::EffectiveStyle() const {
    TextStyle style = style_;
    if (style.font.empty()) style.font = ToolkitSettings::Get().defaultFont;
    style.shrink = fit_ == Fit::Shrink;
    return style;
}

const Ref<TextLayout>& TextField::Layout() {
    if (!layout_) {
        // Remembered so that OnResized can tell whether this layout still holds.
        layoutBox_ = LayoutBox();
        layout_ = Make<TextLayout>(shown_, EffectiveStyle(), layoutBox_, spans_);
    }
    return layout_;
}

void TextField::DrawContent(DrawList& list, const Paint& paint) {
    if (!shown_.empty()) list.AddText(paint, Layout());
}

RichTextField::RichTextField() {
    TextStyle style = Style();
    style.wrap = true;
    SetStyle(std::move(style));
    EnableMarkup(true);
}

}  // namespace platform
