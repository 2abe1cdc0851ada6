#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/font.h"
#include "platform/toolkit/widget.h"

namespace platform {

/// Shows a text. It is drawn as it stands unless markup was asked for, here or in the package.
class TextField : public Widget {
public:
    /// `Shrink` makes the letters smaller until they fit; with `Grow` the width follows the text, or the
    /// height when it wraps.
    enum class Fit : std::uint8_t { None, Shrink, Grow };

    TextField();

    /// As it was set, or the template with its variables filled in.
    const std::string& Text() const { return text_; }
    /// Without the markup.
    const std::string& ShownText() const { return shown_; }
    /// Replaces the text, and the template if there was one.
    void SetText(std::string_view text);

    /// Switches markup on and sets the text: "You got [color=#FF6000]3[/color]". Pass whatever comes from
    /// outside through `Escape`.
    void SetMarkup(std::string_view text);
    static std::string Escape(std::string_view text);
    void EnableMarkup(bool enabled);

    /// A text with variables: "{cnt}", or "{cnt=0}" with what shows until it is set.
    void SetTemplate(std::string_view text);
    /// Shows at once. The value is never read as markup or as a template.
    void SetVariable(std::string_view variable, std::string_view value);

    const TextStyle& Style() const { return style_; }
    void SetStyle(TextStyle style);
    void SetFit(Fit fit);
    void SetUpperCase(bool upperCase);

protected:
    void DrawContent(DrawList& list, const Paint& paint) override;
    void OnResized(Vec2 oldSize) override;

    /// With the default font and the fit filled in.
    TextStyle EffectiveStyle() const;
    /// Kept until the text, the style or the size changes.
    const Ref<TextLayout>& Layout();
    /// The room that the text is set in; 0 for a side without a limit.
    virtual Vec2 LayoutBox() const;
    virtual void OnTextChanged() {}

private:
    void Show(std::string text);
    void FillTemplate();
    void Invalidate();
    void Grow();

    std::string text_;
    std::string shown_;
    std::vector<ColorSpan> spans_;
    std::string template_;
    std::vector<std::pair<std::string, std::string>> variables_;
    TextStyle style_;
    Ref<TextLayout> layout_;
    Vec2 layoutBox_;
    Fit fit_ = Fit::Shrink;
    bool markup_ = false;
    bool upperCase_ = false;
};

/// A text field that wraps and reads markup from the start.
class RichTextField : public TextField {
public:
    RichTextField();
};

}  // namespace platform
