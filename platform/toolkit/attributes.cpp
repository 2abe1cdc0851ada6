/*
 * Translates the attribute texts of a package into settings that can be applied to widgets later
 * and more than once. `FindAttribute` picks a row of `kAttributes` by widget kind and name; the
 * row's reader parses a `Field` at once and returns a `Setting` with the parsed value captured, so
 * malformed text fails while reading and not while widgets are built. Readers compose their
 * results from `Do`, `Set` and `Both`, and `Read` covers the rows where one parsed value goes to
 * one member. Conditions on controller pages are turned into page indices here as well.
 */
#include "platform/toolkit/attributes.h"

#include <algorithm>
#include <functional>

#include "platform/base/text.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/group.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/shape.h"
#include "platform/toolkit/text_input.h"

namespace platform {
namespace {

using Result = Ref<const Setting>;

/// The setting that runs `change` on a widget of class W.
template <class W, class Change>
Result Do(Change change) {
    // `ApplyTo` is const, so `change` must be callable without altering its captures. The
    // reference cast throws std::bad_cast when the widget is not a W, which is why the kinds of a
    // table row must match the class its reader works on.
    struct Changer : Setting {
        explicit Changer(Change value) : change(std::move(value)) {}
        void ApplyTo(Widget& widget) const override { change(dynamic_cast<W&>(widget)); }
        Change change;
    };
    return Make<Changer>(std::move(change));
}

/// The setting that gives `value` to a setter, to a field, or to a member of a text's style or a list's
/// options.
template <class W, class Member, class Value>
Result Set(Member W::*member, Value value) {
    // `TextStyle` and `List::Options` are not widgets, so a member of theirs is set by copying the
    // whole value, altering that member and handing the copy back through the setter. The other
    // members keep what earlier settings gave them.
    if constexpr (std::is_same_v<W, TextStyle>) {
        return Do<TextField>([=](TextField& text) {
            TextStyle style = text.Style();
            style.*member = value;
            text.SetStyle(std::move(style));
        });
    } else if constexpr (std::is_same_v<W, List::Options>) {
        return Do<List>([=](List& list) {
            List::Options options = list.GetOptions();
            options.*member = value;
            list.SetOptions(std::move(options));
        });
    } else if constexpr (std::is_function_v<Member>) {
        // `Member` is deduced as a function type for a setter and as an object type for a field,
        // so `Set(&Widget::SetAlpha, v)` and `Set(&Widget::effect, v)` take different branches. W
        // is the class that declares the member, so one setting serves the widget classes derived
        // from it.
        return Do<W>([=](W& widget) { (widget.*member)(value); });
    } else {
        return Do<W>([=](W& widget) { widget.*member = value; });
    }
}

// Serves attributes that fill two members at once; `first` is applied before `second`.
Result Both(const Result& first, const Result& second) {
    return Do<Widget>([=](Widget& widget) {
        first->ApplyTo(widget);
        second->ApplyTo(widget);
    });
}

/// One axis of a `box`.
struct Span {
    /// Empty for "c".
    std::optional<float> start;
    /// Empty for "*", and when it is left out.
    std::optional<float> length;
    bool isLeftOut = false;

    /// Sets `anchor` to what the span implies, unless there is one already.
    std::pair<float, float> Resolve(float frame, std::optional<float> natural, Anchor& anchor) const {
        // Without a fixed length the span leaves the same margin on both sides: in a frame of 400,
        // start 20 with "*" gives length 360 and Stretch. Start "c" with length 100 gives start
        // 150 and Center. A left-out length takes the natural size, or stretches in the same way
        // when there is none.
        const std::optional<float> fixed = isLeftOut ? natural : length;
        const float resolved = fixed.value_or(frame - 2 * start.value_or(0));
        if (anchor == Anchor::None)
            anchor = !fixed ? Anchor::Stretch : !start ? Anchor::Center : Anchor::None;
        return {start.value_or((frame - resolved) / 2), resolved};
    }
};

struct Box {
    Span x;
    Span y;

    explicit Box(const Field& field) {
        const std::vector<std::string> words = field.Words();
        if (words.size() != 2 && words.size() != 4) field.Fail("expected \"x y\" or \"x y w h\"");
        // The wildcard and a missing word both give nullopt, so a two-word box has no lengths;
        // `isLeftOut` is what tells that case apart from "*".
        const auto numberAt = [&](std::size_t i, std::string_view wildcard) -> std::optional<float> {
            if (i >= words.size() || words[i] == wildcard) return std::nullopt;
            return field.Part(words[i]).Number();
        };
        x = {numberAt(0, "c"), numberAt(2, "*"), words.size() == 2};
        y = {numberAt(1, "c"), numberAt(3, "*"), words.size() == 2};
    }

    // Either anchor may be written to, but only if it was None. An empty `natural` counts for both
    // axes, so left-out lengths then follow the frame.
    Rect Resolve(Vec2 frame, std::optional<Vec2> natural, Anchor& anchorX, Anchor& anchorY) const {
        const auto [left, width] =
            x.Resolve(frame.x, natural ? std::optional(natural->x) : std::nullopt, anchorX);
        const auto [top, height] =
            y.Resolve(frame.y, natural ? std::optional(natural->y) : std::nullopt, anchorY);
        return {left, top, width, height};
    }
};

Result ReadBox(const Field& field, const Subject& subject) {
    // The box is parsed now, but the natural size and the anchors are asked for when the setting
    // is applied, after the earlier attributes have taken effect. `Resolve` writes to the widget's
    // own anchors, and does so before `Place` runs.
    return Do<Widget>([box = Box(field), frame = subject.node.frame](Widget& widget) {
        widget.Place(box.Resolve(frame, widget.NaturalSize(), widget.anchorX, widget.anchorY), frame);
    });
}

Result ReadAnchors(const Field& field, const Subject&) {
    using enum Anchor;
    std::pair anchors{None, None};
    // A later word replaces an earlier one on the axes it names: "left top" gives Start on both,
    // "fill left" gives Start across and Stretch down. An axis that no word names becomes None,
    // which leaves the choice to the box.
    for (const std::string& word : field.Words()) {
        const auto [x, y] =
            field.Part(word).Choice<std::pair<Anchor, Anchor>>({{"left", {Start, None}},
                                                                {"center", {Center, None}},
                                                                {"right", {End, None}},
                                                                {"wide", {Stretch, None}},
                                                                {"top", {None, Start}},
                                                                {"middle", {None, Center}},
                                                                {"bottom", {None, End}},
                                                                {"tall", {None, Stretch}},
                                                                {"fill", {Stretch, Stretch}}});
        if (x != None) anchors.first = x;
        if (y != None) anchors.second = y;
    }
    return Both(Set(&Widget::anchorX, anchors.first), Set(&Widget::anchorY, anchors.second));
}

Result ReadEffect(const Field& field, const Subject&) {
    using enum IdleEffect::Kind;
    const std::vector<std::string> words = field.Words();
    if (words.empty() || words.size() > 3) field.Fail("expected \"kind [period [amount]]\"");
    // Each kind brings its own period and amount, which the next words may replace: "spin 4" has a
    // period of 4 and keeps the amount of 360.
    auto effect = field.Part(words[0]).Choice<IdleEffect>({{"none", {}},
                                                           {"spin", {Spin, 8, 360}},
                                                           {"pulse", {Pulse, 1.4f, 0.04f}},
                                                           {"bob", {Bob, 2.2f, 8}},
                                                           {"sway", {Sway, 2.2f, 6}},
                                                           {"twinkle", {Twinkle, 1.8f, 0.8f}}});
    if (words.size() > 1) effect.period = field.Part(words[1]).Number();
    if (words.size() > 2) effect.amount = field.Part(words[2]).Number();
    // This applies to "none" as well, so the period of a default-made IdleEffect must stay above 0
    // for that word to be accepted.
    if (effect.period <= 0) field.Fail("the period must be more than 0");
    return Set(&Widget::effect, effect);
}

Result ReadImageFit(const Field& field, const Subject&) {
    using enum Image::Fit;
    return Set(&Image::fit,
               field.Choice<Image::Fit>(
                   {{"stretch", Stretch}, {"contain", Contain}, {"cover", Cover}, {"none", None}}));
}

Result ReadFlip(const Field& field, const Subject&) {
    const auto [x, y] = field.Choice<std::pair<bool, bool>>(
        {{"none", {false, false}}, {"x", {true, false}}, {"y", {false, true}}, {"x y", {true, true}}});
    return Both(Set(&Image::flipX, x), Set(&Image::flipY, y));
}

Result ReadLoaderPicture(const Field& field, const Subject&) {
    return Do<Loader>([picture = PackageSource::PictureOf(field)](Loader& loader) {
        loader.SetTexture(nullptr);
        loader.picture = picture;
    });
}

Result ReadStroke(const Field& field, const Subject&) {
    const auto [color, width] = field.ColourAndNumbers(1);
    return Both(Set(&Shape::lineColor, color), Set(&Shape::lineWidth, width[0]));
}

Result ReadOutline(const Field& field, const Subject&) {
    const auto [color, width] = field.ColourAndNumbers(1);
    return Both(Set(&TextStyle::outlineColor, color), Set(&TextStyle::outline, width[0]));
}

Result ReadShadow(const Field& field, const Subject&) {
    const auto [color, offset] = field.ColourAndNumbers(2);
    return Both(Set(&TextStyle::shadowColor, color),
                Set(&TextStyle::shadowOffset, Vec2{offset[0], offset[1]}));
}

Result ReadTextAlignment(const Field& field, const Subject& subject) {
    // The default depends on the kind: an input aligns left and other texts are centred. A word
    // for one axis leaves the default of the other in place.
    TextAlign x = subject.node.kind == WidgetKind::Input ? TextAlign::Left : TextAlign::Center;
    TextVerticalAlign y = TextVerticalAlign::Middle;
    for (const std::string& word : field.Words()) {
        // One list holds both axes: 0 to 2 are horizontal, 3 to 5 vertical. "right bottom" gives 2
        // and then 5, which becomes 5 - 3 = 2. The casts rely on `TextAlign` and
        // `TextVerticalAlign` listing their values in this same order.
        const int place = field.Part(word).Choice<int>(
            {{"left", 0}, {"center", 1}, {"right", 2}, {"top", 3}, {"middle", 4}, {"bottom", 5}});
        if (place < 3) x = static_cast<TextAlign>(place);
        if (place >= 3) y = static_cast<TextVerticalAlign>(place - 3);
    }
    return Both(Set(&TextStyle::align, x), Set(&TextStyle::verticalAlign, y));
}

Result ReadTextFit(const Field& field, const Subject&) {
    using enum TextField::Fit;
    return Set(&TextField::SetFit,
               field.Choice<TextField::Fit>({{"shrink", Shrink}, {"grow", Grow}, {"none", None}}));
}

Alignment AlignmentOf(const Field& field) {
    using enum Alignment;
    return field.Choice<Alignment>(
        {{"start", Start}, {"center", Center}, {"end", End}, {"stretch", Stretch}});
}

Result ReadLayout(const Field& field, const Subject&) {
    using enum Group::Layout;
    return Set(&Group::SetLayout,
               field.Choice<Group::Layout>({{"free", Free}, {"row", Row}, {"column", Column}}));
}

Result ReadFlow(const Field& field, const Subject&) {
    using enum List::Flow;
    return Set(&List::Options::flow,
               field.Choice<List::Flow>({{"down", Down}, {"right", Right}, {"wrap", Wrap}}));
}

Result ReadScrolling(const Field& field, const Subject&) {
    using enum List::Scrolling;
    return Set(&List::Options::scrolling,
               field.Choice<List::Scrolling>({{"true", Free}, {"false", Off}, {"pages", Pages}}));
}

Result ReadTitleFormat(const Field& field, const Subject&) {
    using enum ProgressBar::TitleFormat;
    return Set(&ProgressBar::SetTitleFormat,
               field.Choice<ProgressBar::TitleFormat>({{"percent", Percent}, {"fraction", Fraction}}));
}

Result ReadPages(const Field& field, const Subject& subject) {
    // A node made from another component selects pages of that component's controllers; otherwise
    // the names are looked up in the owner.
    const Blueprint& component = subject.node.source ? *subject.node.source : subject.owner;
    return Do<Panel>([pages = ReadConditions(field, component)](Panel& panel) {
        // A condition may list several pages, but a controller has one selection, so the first
        // listed page is taken.
        for (const PageCondition& page : pages)
            panel.FindController(page.controller)->SetSelectedIndex(page.pages[0]);
    });
}

Result ReadTab(const Field& field, const Subject& subject) {
    // The names are checked against the owner, and the button finds the controller through its
    // parent when the setting is applied, so it must be installed by then.
    const std::vector<PageCondition> pages = ReadConditions(field, subject.owner);
    // Comparing addresses tells whether this node is the root itself, whose parent lies outside
    // the owner.
    if (pages.size() != 1 || &subject.node == &subject.owner.root)
        field.Fail("expected one page of the parent");
    return Do<Button>([page = pages[0]](Button& button) {
        button.TieTo(button.Parent()->FindController(page.controller), page.pages[0]);
    });
}

// A kind's numeric value is its bit position, so it has to stay below the number of bits in
// `unsigned`.
constexpr unsigned Bit(WidgetKind kind) {
    return 1u << static_cast<unsigned>(kind);
}

constexpr unsigned kAll = ~0u;
constexpr unsigned kImage = Bit(WidgetKind::Image);
constexpr unsigned kLoader = Bit(WidgetKind::Loader);
constexpr unsigned kPictures = kImage | kLoader;
constexpr unsigned kShape = Bit(WidgetKind::Shape);
constexpr unsigned kText = Bit(WidgetKind::Text);
constexpr unsigned kRichText = Bit(WidgetKind::RichText);
constexpr unsigned kInput = Bit(WidgetKind::Input);
constexpr unsigned kTexts = kText | kRichText | kInput;
constexpr unsigned kGroup = Bit(WidgetKind::Group);
constexpr unsigned kList = Bit(WidgetKind::List);
constexpr unsigned kButton = Bit(WidgetKind::Button);
constexpr unsigned kProgress = Bit(WidgetKind::Progress);
// Group and List are not among these, so rows that they share with components name them
// separately.
constexpr unsigned kComponents = Bit(WidgetKind::Panel) | kButton | kProgress;

/// Reads the field with `Reader` and gives the result to `Member`.
template <auto Member, auto Reader>
Result Read(const Field& field, const Subject&) {
    // `std::invoke` accepts member functions of `Field` as well as free functions that take one.
    // Each pair of template arguments yields its own function, whose address fits
    // `Attribute::read`, so the table can be constexpr.
    return Set(Member, std::invoke(Reader, field));
}

std::string Plain(const Field& field) {
    return field.text;
}

std::string WithLineBreaks(const Field& field) {
    // Turns the two characters backslash and n into one line break.
    return ReplaceAll(field.text, "\\n", "\n");
}

std::string SoundPath(const Field& field) {
    // The word "none" becomes an empty path, so a package can name the absence of a sound
    // explicitly.
    return field.text == "none" ? "" : field.text;
}

bool IsToggleMode(const Field& field) {
    return field.Choice<bool>({{"push", false}, {"toggle", true}});
}

Result ReadPivot(const Field& field, const Subject&) {
    return Do<Widget>([pivot = field.Pair()](Widget& widget) { widget.SetPivot(pivot); });
}

// A text is measured only once all that shapes it is set, and the box comes last: it needs the anchors and
// the picture's size.
constexpr Attribute kAttributes[] = {
    {"alpha", kAll, "1", Read<&Widget::SetAlpha, &Field::Number>},
    {"rotation", kAll, "0", Read<&Widget::SetRotation, &Field::Number>},
    {"scale", kAll, "1", Read<&Widget::SetScale, &Field::Pair>},
    {"pivot", kAll, "0.5", ReadPivot},
    {"visible", kAll, "true", Read<&Widget::SetVisible, &Field::Flag>},
    {"enabled", kAll, "true", Read<&Widget::SetEnabled, &Field::Flag>},
    {"touch", kAll, "true", Read<&Widget::touchable, &Field::Flag>},
    {"effect", kAll, "none", ReadEffect},
    {"anchor", kAll, "", ReadAnchors},

    {"src", kImage, "", Read<&Image::picture, PackageSource::PictureOf>},
    {"src", kLoader, "", ReadLoaderPicture},
    {"fit", kImage, "stretch", ReadImageFit},
    {"fit", kLoader, "contain", ReadImageFit},
    {"color", kPictures, "#ffffff", Read<&Image::tint, &Field::Colour>},
    {"flip", kPictures, "none", ReadFlip},
    {"radius", kPictures, "0", Read<&Image::radius, &Field::Number>},

    {"fill", kShape, "#00000000", Read<&Shape::fill, &Field::Colour>},
    {"radius", kShape, "0", Read<&Shape::radius, &Field::Number>},
    {"stroke", kShape, "#000000 0", ReadStroke},

    {"font", kTexts, "", Read<&TextStyle::font, Plain>},
    {"fontSize", kTexts, "28", Read<&TextStyle::size, &Field::Number>},
    {"color", kTexts, "#ffffff", Read<&TextStyle::color, &Field::Colour>},
    {"outline", kTexts, "#000000 0", ReadOutline},
    {"shadow", kTexts, "#000000 0 0", ReadShadow},
    {"align", kTexts, "", ReadTextAlignment},
    {"wrap", kText, "false", Read<&TextStyle::wrap, &Field::Flag>},
    {"wrap", kRichText, "true", Read<&TextStyle::wrap, &Field::Flag>},
    {"lineGap", kTexts, "0", Read<&TextStyle::lineSpacing, &Field::Number>},
    {"markup", kText, "false", Read<&TextField::EnableMarkup, &Field::Flag>},
    {"markup", kRichText, "true", Read<&TextField::EnableMarkup, &Field::Flag>},
    {"upper", kTexts, "false", Read<&TextField::SetUpperCase, &Field::Flag>},
    {"text", kTexts, "", Read<&TextField::SetTemplate, WithLineBreaks>},
    {"fit", kText | kRichText, "shrink", ReadTextFit},
    {"prompt", kInput, "", Read<&TextInput::SetPrompt, Plain>},
    {"promptColor", kInput, "#ffffff73", Read<&TextInput::SetPromptColor, &Field::Colour>},
    {"maxLength", kInput, "256", Read<&TextInput::maxLength, &Field::WholeNumber>},

    {"layout", kGroup, "free", ReadLayout},
    {"gap", kGroup, "0", Read<&Group::SetGap, &Field::Number>},
    {"align", kGroup, "center", Read<&Group::SetAlignment, AlignmentOf>},

    {"item", kList, nullptr, Read<&List::Options::item, PackageSource::Component>},
    {"flow", kList, "down", ReadFlow},
    {"gap", kList, "0", Read<&List::Options::gap, &Field::Pair>},
    {"padding", kList, "0", Read<&List::Options::padding, &Field::Edges>},
    {"align", kList, "center", Read<&List::Options::alignment, AlignmentOf>},
    {"scroll", kList, "true", ReadScrolling},
    {"preview", kList, "3", Read<&List::Options::previewCount, &Field::WholeNumber>},

    {"clip", kComponents | kGroup | kList, "false", Read<&Container::clip, &Field::Flag>},
    {"opaque", kButton | kList, "true", Read<&Container::opaque, &Field::Flag>},
    {"opaque", kComponents | kGroup, "false", Read<&Container::opaque, &Field::Flag>},
    {"page", kComponents, nullptr, ReadPages},

    {"mode", kButton, "push", Read<&Button::isToggle, IsToggleMode>},
    {"selected", kButton, "false", Read<&Button::SetSelected, &Field::Flag>},
    {"selects", kButton, nullptr, ReadTab},
    {"sound", kButton, nullptr, Read<&Button::SetSound, SoundPath>},
    {"press", kButton, "0.95", Read<&Button::pressScale, &Field::Number>},

    {"max", kProgress, "100", Read<&ProgressBar::SetMax, &Field::Number>},
    {"value", kProgress, "0", Read<&ProgressBar::SetValue, &Field::Number>},
    {"format", kProgress, "percent", ReadTitleFormat},

    {"box", kAll, "0 0", ReadBox},
};

}  // namespace

// One name may stand in several rows for different kinds, so both must match: "radius" for a Shape
// passes over the row for pictures. The pointer leads into the one static table, which is what
// lets callers order attributes by address.
const Attribute* FindAttribute(WidgetKind kind, std::string_view name) {
    for (const Attribute& attribute : kAttributes) {
        if (attribute.name == name && (attribute.kinds & Bit(kind)) != 0) return &attribute;
    }
    return nullptr;
}

Vec2 SizeOfBox(const Field& box, Vec2 frame) {
    // Lengths do not depend on anchors, so one throwaway serves both axes. In a frame of 200 by
    // 100, "10 20 * 50" gives 180 by 50, and "10 20" gives 180 by 60 because there is no natural
    // size.
    Anchor unused = Anchor::None;
    return Box(box).Resolve(frame, std::nullopt, unused, unused).Size();
}

// For a controller "tab" with pages a, b and c, "tab=a,c" becomes one condition with the indices
// {0, 2}. The result holds positions and not names, so it is valid only for the page order of this
// `component`.
std::vector<PageCondition> ReadConditions(const Field& field, const Blueprint& component) {
    std::vector<PageCondition> conditions;
    for (const std::string& word : field.Words()) {
        const std::vector<std::string> sides = Split(word, '=');
        if (sides.size() != 2) field.Fail("expected \"controller=page\"");
        const auto controller =
            std::find_if(component.controllers.begin(), component.controllers.end(),
                         [&](const ControllerPlan& plan) { return plan.name == sides[0]; });
        // `Fail` must not return, as the lines below use `controller` without another check.
        if (controller == component.controllers.end()) field.Fail("there is no controller " + sides[0]);

        PageCondition& condition = conditions.emplace_back(PageCondition{sides[0]});
        for (const std::string& page : Split(sides[1], ',')) {
            // Compared with the names as the plan writes them, so a page whose name contains a
            // space is matched in its "+" form.
            const auto found = std::find(controller->pages.begin(), controller->pages.end(), page);
            if (found == controller->pages.end()) field.Fail("the controller has no page " + page);
            condition.pages.push_back(static_cast<int>(found - controller->pages.begin()));
        }
    }
    return conditions;
}

}  // namespace platform
