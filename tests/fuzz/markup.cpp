// Templates and markup, laid out and drawn. The first byte chooses the style.
#include "app/prelude.h"
#include "platform/engine/raster/renderer.h"
#include "platform/toolkit/text_field.h"
#include "tests/fuzz/target.h"

namespace {

using namespace ProjectApp;

class MarkupTarget {
public:
    MarkupTarget() { fuzz::StartProcess(); }

    void Run(const std::string& input) {
        if (input.empty()) return;
        // The low five bits are switches and the top three choose the fit. 75, or 01001011, gives
        // the large size, an outline and wrapping, no underline or upper case, and fit 75 >> 5 =
        // 2.
        const auto choice = static_cast<unsigned char>(input.front());
        const std::string text = input.substr(1);

        const auto field = Make<OpenField>();
        // Checked on a fresh field, before upper case and the variable can change what is shown.
        field->SetMarkup(TextField::Escape(text));
        fuzz::Expect(field->ShownText() == text, "an escaped text shows as it stands");

        field->SetSize(choice & 1 ? Vec2{300, 80} : Vec2{8, 8});
        field->SetStyle({.size = 28,
                         .outline = choice & 2 ? 3.0f : 0,
                         .underline = (choice & 4) != 0,
                         .wrap = (choice & 8) != 0});
        field->SetUpperCase(choice & 16);
        // The value comes from the input too, so it may itself hold markup.
        field->SetVariable("cnt", text.substr(0, 20));
        field->SetTemplate(text);
        field->SetFit(static_cast<TextField::Fit>((choice >> 5) % 3));

        const TextLayout& layout = *field->Layout();
        // The choice serves as caret index as well. Up to 255, it often lies past the end of a
        // short text, and must still lead to an offset within it.
        fuzz::Expect(layout.OffsetAt(layout.CaretAt(choice).Center()) <= field->ShownText().size(),
                     "the caret stays in the text");
        DrawList list({300, 80});
        field->DrawContent(list, {});
        renderer_.Draw(list, 300, 80);
    }

private:
    // Makes the two members callable from the target.
    struct OpenField : TextField {
        using TextField::DrawContent;
        using TextField::Layout;
    };

    Renderer renderer_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::Feed<MarkupTarget>(data, size);
}
