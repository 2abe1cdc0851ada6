#pragma once

#include "platform/toolkit/text_field.h"

namespace platform {

enum class Key;

/// One line that the player edits. A tap gives it the keyboard; `Text()` is what was entered.
class TextInput : public TextField {
public:
    TextInput();

    /// In characters.
    int maxLength = 256;
    /// After each edit by the player.
    Event<> onChanged;

    /// Shown while the text is empty.
    void SetPrompt(std::string_view prompt);
    void SetPromptColor(Color color);

    bool HasFocus() const;
    /// Inserts typed or pasted text at the caret, leaving out control characters and what does not fit.
    void Type(std::string_view typed);
    void Press(Key key);
    /// Moves the caret to the character nearest to a point of the field.
    void PlaceCaret(Vec2 point);
    /// Where the caret is drawn, in the field's box. Before any text it stands where the prompt begins, so
    /// that it never cuts the prompt in two.
    Rect CaretRect();

protected:
    Touch TouchRole() const override { return Touch::Interactive; }
    void DrawContent(DrawList& list, const Paint& paint) override;
    Vec2 LayoutBox() const override { return {0, Height()}; }
    void OnTextChanged() override { caret_ = Text().size(); }

private:
    /// Puts `replacement` in place of the bytes from `begin` up to `end`, and the caret after it.
    void Edit(std::size_t begin, std::size_t end, std::string_view replacement);
    /// Where a line of that width starts: by the alignment, or so that the caret is in view.
    float LineStart(float lineWidth, float caretX) const;

    const Ref<TextLayout>& PromptLayout();

    std::string prompt_;
    Color promptColor_ = Color::White().WithAlpha(0.45f);
    Ref<TextLayout> promptLayout_;
    /// A byte offset.
    std::size_t caret_ = 0;
};

}  // namespace platform
