/*
 * Sets text in a box as positioned, coloured glyphs and finds fonts by name. The constructor of
 * the layout does all the work: it decodes and shapes the text, searches for a smaller size if
 * asked to, breaks lines, places the glyphs and finally derives the ink bounds and the id. Shaping
 * does not depend on the font size, so the search and the final pass reuse one result. An end
 * marker appended after the last character runs through all these steps, and the caret queries
 * rely on it too.
 */
#include "platform/engine/font.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/base/process.h"
#include "platform/base/text.h"
#include "platform/engine/raster/font_face.h"
#include "platform/engine/raster/pixel_cache.h"
#include "platform/engine/resources.h"

namespace platform {
namespace {

struct NamedFonts : ProcessWide<NamedFonts> {
    /// Empty for a name that has no font, so that it is looked for only once.
    const Ref<Font>& Find(std::string_view name) {
        // References into a `std::map` survive later insertions, so a returned one stays good
        // while other names are added.
        const auto [entry, isNew] = fonts.try_emplace(std::string(name));
        if (isNew && !name.empty()) {
            entry->second = Resources::Load<Font>("DynamicFont/" + entry->first);
            if (!entry->second) Log::Warning("There is no font named " + entry->first);
        }
        return entry->second;
    }

    std::map<std::string, Ref<Font>> fonts;
};

struct Character {
    char32_t code = 0;
    std::size_t byteOffset = 0;
    // Null for a control character, which then has neither width nor ink.
    FontFace* face = nullptr;
    // Measured for a font size of 1; the layout multiplies by `style.size`.
    FontFace::Shaped shape;
};

// A half-open range of indices into the characters, including the space or "\n" that ended the
// line.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Without the spaces at which the line was broken.
    float width = 0;
    bool splitsWord = false;
};

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// The character that `text` starts with, and its length in bytes.
std::pair<char32_t, std::size_t> FirstCharacter(std::string_view text) {
    // `text` must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
    const std::u32string decoded = DecodeUtf8(text.substr(0, length));
    // Whatever does not decode to exactly one character becomes one replacement character and uses
    // up one byte, so the scan moves on and tries again at the next byte.
    return decoded.size() == 1 ? std::pair{decoded.front(), std::min(length, text.size())}
                               : std::pair{U'\ufffd', std::size_t{1}};
}

bool IsEastAsian(char32_t code) {
    return (code >= 0x2e80 && code <= 0xd7af) || (code >= 0xf900 && code <= 0xfaff) ||
           (code >= 0xfe30 && code <= 0xfe4f) || (code >= 0xff00 && code <= 0xffef);
}

/// The face that draws the character. A fallback is added to `fallbacks`, which keeps it alive.
FontFace* FaceFor(char32_t code, FontFace& face, std::vector<std::shared_ptr<FontFace>>& fallbacks) {
    if (code < U' ') return nullptr;
    if (face.Has(code)) return &face;
    const Ref<Font>& font = NamedFonts::Get().Find(IsEastAsian(code) ? Font::kEastAsian : Font::kFallback);
    // When the fallback lacks the character as well, it stays with the text's own face.
    if (!font || !font->Face()->Has(code)) return &face;
    if (std::find(fallbacks.begin(), fallbacks.end(), font->Face()) == fallbacks.end())
        fallbacks.push_back(font->Face());
    // The plain pointer outlives a later `Register` under the same name, because `fallbacks`
    // shares ownership of the face.
    return font->Face().get();
}

/// Ends with one more character, which stands for the end of the text.
std::vector<Character> ShapeText(std::string_view text, FontFace& face,
                                 std::vector<std::shared_ptr<FontFace>>& fallbacks) {
    std::vector<Character> characters;
    std::u32string codes;
    std::size_t offset = 0;
    while (offset < text.size() && characters.size() < TextLayout::kMaxCharacters) {
        auto [code, length] = FirstCharacter(text.substr(offset));
        // Done before `FaceFor`, which would give a tab no face and thus no width.
        if (code == U'\t') code = U' ';
        characters.push_back({code, offset, FaceFor(code, face, fallbacks)});
        codes.push_back(code);
        offset += length;
    }

    std::vector<FontFace::Shaped> shapes;
    // Neighbours with the same face are shaped together as one run.
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        FontFace* runFace = characters[begin].face;
        while (end < characters.size() && characters[end].face == runFace) ++end;
        if (runFace) runFace->Shape(std::u32string_view(codes).substr(begin, end - begin), shapes);
        // Keeps one shape per character, so that indices match. In "a\nb" the middle run has no
        // face and is not shaped; this line fills its place with an empty shape.
        shapes.resize(end);
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) characters[i].shape = shapes[i];
    // Lets `TakeLine` run without a bounds check, gives an empty text its one line, and provides
    // the caret position behind the last character.
    characters.push_back({.code = U'\n', .byteOffset = offset});
    return characters;
}

float AdvanceOf(const Character& character, const TextStyle& style) {
    // Spacing follows each character, so line widths take the last one off again.
    return character.face ? character.shape.advance * style.size + style.letterSpacing : 0;
}

bool AllowsBreakAfter(char32_t code) {
    // East Asian scripts have no spaces and break anywhere.
    return code == U' ' || code == U'-' || (code >= 0x2e80 && code <= 0x9fff);
}

// Takes as many characters as fit from `begin` on. It stops at a "\n" at the latest, so the
// characters must end with one.
Line TakeLine(const std::vector<Character>& characters, std::size_t begin, const TextStyle& style,
              float room) {
    // Text that is laid out again in a box of its own measured width must not wrap.
    constexpr float slack = 0.01f;
    Line atLastBreak;
    float pen = 0;
    float inked = 0;
    for (std::size_t i = begin;; ++i) {
        const Character& character = characters[i];
        // Spaces at the end count here, but only up to the room: with 40 of ink, 55 with the
        // spaces and a room of 50, the width is 50.
        if (character.code == U'\n')
            return {begin, i + 1, std::max(inked, std::min(pen - style.letterSpacing, room))};
        pen += AdvanceOf(character, style);
        // Spaces never force a break; they may hang over the edge.
        if (character.face && character.code != U' ') {
            // `i > begin` gives a line at least one character, however narrow the box. Without it
            // the loop in `Paragraph` would never end. Past the room, the line goes back to its
            // last break, or is cut before this character if it had none.
            if (pen - style.letterSpacing > room + slack && i > begin)
                return atLastBreak.end > begin ? atLastBreak : Line{begin, i, inked, true};
            inked = pen - style.letterSpacing;
        }
        // `inked` leaves out the space at the break, so that it does not shift centred or
        // right-aligned lines.
        if (AllowsBreakAfter(character.code)) atLastBreak = {begin, i + 1, inked};
    }
}

/// The characters broken into lines for one style.
struct Paragraph {
    Paragraph(const std::vector<Character>& characters, const TextStyle& style, Vec2 box) {
        const float room = style.wrap && box.x > 0 ? box.x : kUnbounded;
        for (std::size_t next = 0; next < characters.size(); next = lines.back().end) {
            lines.push_back(TakeLine(characters, next, style, room));
            size.x = std::max(size.x, lines.back().width);
        }
        linePitch = style.size * TextStyle::kLineHeight + style.lineSpacing;
        // Spacing lies between lines, not below the last. Three lines of size 20 with spacing 4
        // have a pitch of 28 and a height of 3 * 28 - 4 = 80.
        size.y = static_cast<float>(lines.size()) * linePitch - style.lineSpacing;

        // The air above the first line and below the last may hang out of the box.
        const float air = style.size * (TextStyle::kLineHeight - 1);
        // Those three lines have 4 of air, so a box 76 high still holds them. A split word counts
        // as not fitting, which makes shrinking go on until words stay whole.
        fits = (box.x <= 0 || size.x <= box.x) && (box.y <= 0 || size.y - air <= box.y + 0.01f) &&
               std::none_of(lines.begin(), lines.end(), [](const Line& line) { return line.splitsWord; });
    }

    std::vector<Line> lines;
    float linePitch = 0;
    Vec2 size;
    bool fits = false;
};

TextStyle Scaled(TextStyle style, float factor) {
    // Every length shrinks by the same factor, so the text keeps its proportions.
    for (float* length : {&style.size, &style.outline, &style.shadowOffset.x, &style.shadowOffset.y,
                          &style.letterSpacing, &style.lineSpacing})
        *length *= factor;
    return style;
}

TextStyle ShrunkToFit(const std::vector<Character>& characters, const TextStyle& style, Vec2 box) {
    if (Paragraph(characters, style, box).fits) return style;
    // Halves the range between a factor that fits and one that does not, first trying 0.55, and is
    // done after seven steps, when 0.9 has shrunk to about 0.007. The lower end of 0.1 is taken
    // untested, so a text that needs to be smaller still overflows its box.
    float fitting = 0.1f;
    float tooLarge = 1;
    while (tooLarge - fitting > 0.01f) {
        const float middle = (fitting + tooLarge) / 2;
        (Paragraph(characters, Scaled(style, middle), box).fits ? fitting : tooLarge) = middle;
    }
    return Scaled(style, fitting);
}

/// `alignment` counts start, middle, end.
template <class Alignment>
float AlignedStart(Alignment alignment, float length, float room) {
    // Relies on the enumerators' order: 60 in a room of 100 starts at 0, 20 or 40. A length
    // greater than the room gives a negative start, so centred text sticks out equally on both
    // sides.
    return (room - length) * static_cast<float>(alignment) / 2;
}

Color ColorAt(std::size_t byteOffset, const std::vector<ColorSpan>& spans, Color otherwise) {
    const auto span = std::find_if(spans.rbegin(), spans.rend(), [=](const ColorSpan& candidate) {
        return byteOffset >= candidate.begin && byteOffset < candidate.end;
    });
    return span == spans.rend() ? otherwise : span->color;
}

}  // namespace

Ref<Font> Font::Decode(const Bytes& file) {
    return Make<Font>(std::make_shared<FontFace>(file));
}

Ref<Font> Font::Named(const std::string& name) {
    for (const std::string_view candidate : {std::string_view(name), kDefault, kFallback}) {
        if (const Ref<Font>& font = NamedFonts::Get().Find(candidate)) return font;
    }
    throw std::runtime_error("The default font DynamicFont/" + std::string(kDefault) + " is missing");
}

// Also replaces a name that was looked up before in vain. Layouts that already exist keep their
// old face.
void Font::Register(const std::string& name, Ref<Font> font) {
    NamedFonts::Get().fonts[name] = std::move(font);
}

TextLayout::TextLayout(std::string_view text, TextStyle style, Vec2 box, const std::vector<ColorSpan>& spans)
    : style_(std::move(style)), face_(Font::Named(style_.font)->Face()) {
    // `fmax` prefers a number to NaN, so a NaN size becomes 1 and a NaN outline 0.
    style_.size = std::fmax(style_.size, 1.0f);
    style_.outline = std::fmin(std::fmax(style_.outline, 0.0f), style_.size);

    const std::vector<Character> characters = ShapeText(text, *face_, fallbacks_);
    if (style_.shrink) style_ = ShrunkToFit(characters, style_, box);
    const Paragraph paragraph(characters, style_, box);
    size_ = paragraph.size;
    lineCount_ = static_cast<int>(paragraph.lines.size());
    // Centres the capitals in the line. At size 20 with capitals 0.7 high, the baseline is at 20 *
    // 1.9 / 2 = 19 and the capitals reach from 5 to 19 in a line of 24.
    ascent_ = style_.size * (TextStyle::kLineHeight + face_->CapitalHeight()) / 2;

    // Where the box leaves a side open, lines align within the measured size, so centred lines
    // centre on the longest one.
    const Vec2 room{box.x > 0 ? box.x : size_.x, box.y > 0 ? box.y : size_.y};
    Vec2 pen{0, AlignedStart(style_.verticalAlign, size_.y, room.y) + ascent_};
    Rect letters;
    glyphs_.reserve(characters.size());
    for (const Line& line : paragraph.lines) {
        pen.x = AlignedStart(style_.align, line.width, room.x);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Character& character = characters[i];
            const Rect ink =
                Matrix::Placement(pen, 0, {style_.size, style_.size}).Bounds(character.shape.ink);
            // A character without ink still gets a glyph, since its position and advance serve the
            // caret.
            glyphs_.push_back({ink.IsEmpty() ? nullptr : character.face, character.shape.index, pen,
                               AdvanceOf(character, style_),
                               ColorAt(character.byteOffset, spans, style_.color), character.byteOffset});
            letters = letters.Union(ink);
            // Reserves a strip below the baseline, a quarter of the size high, also under spaces.
            if (style_.underline)
                letters = letters.Union(Rect::At(pen, {glyphs_.back().advance, style_.size / 4}));
            pen.x += glyphs_.back().advance;
        }
        pen.y += paragraph.linePitch;
    }
    Finish(letters);
}

void TextLayout::Finish(Rect letters) {
    // Without ink the bounds stay empty, and `DrawList` then drops the text.
    if (!letters.IsEmpty()) {
        // Letters from 0 to 100 with an outline of 2 grow to -3 and 103; a shadow offset of 5 then
        // extends the right side to 108.
        letters = letters.Grown(style_.outline + 1);
        inkBounds_ = letters.Union(Rect::At(letters.Position() + style_.shadowOffset, letters.Size()));
    }
    // Built from what is drawn rather than from the string. Alignment has no entry of its own
    // because the glyph positions already show it.
    id_ = PixelKey::Of(PixelKey::Kind::Text, style_.size, style_.outline, style_.outlineColor,
                       style_.shadowOffset, style_.shadowColor, style_.underline);
    for (const Glyph& glyph : glyphs_)
        id_ =
            PixelKey::With(id_, glyph.face ? glyph.face->Id() : 0, glyph.index, glyph.position, glyph.color);
}

Rect TextLayout::CaretOf(const Glyph& glyph) const {
    return {glyph.position.x, glyph.position.y - ascent_, 0, style_.size * TextStyle::kLineHeight};
}

Rect TextLayout::CaretAt(std::size_t byteOffset) const {
    // Byte offsets rise from glyph to glyph, which allows a binary search. The end marker is left
    // out of the search, so an offset past the end yields the marker's caret. An offset inside a
    // character goes to the next one: in a text that starts with a two-byte character, 1 gives the
    // caret at 2.
    return CaretOf(*std::partition_point(glyphs_.begin(), glyphs_.end() - 1,
                                         [=](const Glyph& glyph) { return glyph.byteOffset < byteOffset; }));
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
    // The nearest line first, then the nearest place in it.
    const auto distance = [&](const Glyph& glyph) {
        const Vec2 apart = CaretOf(glyph).Center() - point;
        // Pairs compare their first part first, so the horizontal distance decides only among
        // carets of equal vertical distance.
        return std::pair{std::abs(apart.y), std::abs(apart.x)};
    };
    // The end marker guarantees at least one glyph, so there is a minimum to dereference.
    return std::min_element(glyphs_.begin(), glyphs_.end(),
                            [&](const Glyph& a, const Glyph& b) { return distance(a) < distance(b); })
        ->byteOffset;
}

}  // namespace platform
