#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/ref.h"
#include "platform/engine/asset.h"
#include "platform/engine/geometry.h"

namespace platform {

class FontFace;

class Font : public Asset {
public:
    /// Serves text that names no font, or one that does not exist.
    static constexpr std::string_view kDefault = "CarterOne";
    /// Supplies the characters that a font lacks.
    static constexpr std::string_view kFallback = "Fallback";
    /// Supplies Chinese, Japanese and Korean. It is large, so it is read only when a text needs it.
    static constexpr std::string_view kEastAsian = "EastAsian";
    static constexpr std::string_view kExtensions = ".otf .ttf .ttc";

    /// Throws when the bytes are no scalable font.
    static Ref<Font> Decode(const Bytes& file);
    /// The font that text of this name is set in: a registered one, else "DynamicFont/" plus the name,
    /// else the default, else the fallback. Throws when all are missing.
    static Ref<Font> Named(const std::string& name);
    static void Register(const std::string& name, Ref<Font> font);

    explicit Font(std::shared_ptr<FontFace> face) : face_(std::move(face)) {}

    const std::shared_ptr<FontFace>& Face() const { return face_; }

private:
    std::shared_ptr<FontFace> face_;
};

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextVerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// Lengths are in the units of whatever draws the text, usually design pixels.
struct TextStyle {
    /// A name for `Font::Named`.
    std::string font;
    /// A line is `kLineHeight` times as high, with its capitals in the middle whatever the font.
    float size = 24;
    Color color = Color::White();
    /// How far the outline reaches beyond the letters; it takes no room in the layout.
    float outline = 0;
    Color outlineColor = Color::Black();
    /// No shadow while this is zero.
    Vec2 shadowOffset;
    Color shadowColor = Color::Black();
    float letterSpacing = 0;
    float lineSpacing = 0;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    /// Breaks lines at the box's width: between words, or inside a word that is too long. "\n" always breaks.
    bool wrap = false;
    /// Makes the text smaller until it fits the box.
    bool shrink = false;

    static constexpr float kLineHeight = 1.2f;

    bool operator==(const TextStyle&) const = default;
};

/// Colours the bytes from `begin` up to `end`; a later span wins over an earlier one.
struct ColorSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    Color color;

    bool operator==(const ColorSpan&) const = default;
};

/// Plain text set in a box; immutable, so keep it until the text, style or box changes. It knows no markup.
/// Invalid UTF-8 shows as replacement characters, and what follows `kMaxCharacters` is left out.
class TextLayout {
public:
    static constexpr std::size_t kMaxCharacters = 8192;

    struct Glyph {
        /// Null for a character that draws nothing.
        FontFace* face = nullptr;
        std::uint32_t index = 0;
        /// The pen on the baseline.
        Vec2 position;
        float advance = 0;
        Color color;
        std::size_t byteOffset = 0;
    };

    /// A side of `box` that is 0 is as long as the text needs. Use `Make<TextLayout>(...)`.
    TextLayout(std::string_view text, TextStyle style, Vec2 box = {},
               const std::vector<ColorSpan>& spans = {});

    /// The width of the longest line and the height of all lines; an empty text has one line.
    Vec2 Size() const { return size_; }
    int LineCount() const { return lineCount_; }
    /// The style in effect: its lengths are smaller when the text was shrunk.
    const TextStyle& Style() const { return style_; }

    /// The caret before the character at that byte offset: no width, one line high.
    Rect CaretAt(std::size_t byteOffset) const;
    /// The byte offset of the caret position nearest to a point of the box.
    std::size_t OffsetAt(Vec2 point) const;

    /// One per character, and a last one that marks the end of the text.
    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    /// Holds everything that is drawn, outline and shadow included.
    const Rect& InkBounds() const { return inkBounds_; }
    /// Equal for layouts that look the same.
    std::uint64_t Id() const { return id_; }

private:
    Rect CaretOf(const Glyph& glyph) const;
    void Finish(Rect letters);

    TextStyle style_;
    std::shared_ptr<FontFace> face_;
    std::vector<std::shared_ptr<FontFace>> fallbacks_;
    std::vector<Glyph> glyphs_;
    Vec2 size_;
    int lineCount_ = 0;
    /// From the top of a line to its baseline.
    float ascent_ = 0;
    Rect inkBounds_;
    std::uint64_t id_ = 0;
};

}  // namespace platform
