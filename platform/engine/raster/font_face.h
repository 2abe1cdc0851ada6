#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/files.h"
#include "platform/engine/geometry.h"

namespace platform {

/// How much of each pixel a glyph covers, from 0 to 255.
struct GlyphMask {
    /// From the pen on the baseline, y down.
    PixelRect box;
    std::vector<std::uint8_t> coverage;

    std::uint8_t* Row(int y) { return coverage.data() + static_cast<std::ptrdiff_t>(y) * box.width; }
    const std::uint8_t* Row(int y) const {
        return coverage.data() + static_cast<std::ptrdiff_t>(y) * box.width;
    }
};

/// One font file. Its measures are fractions of the font size and never fitted to pixels, so a layout holds
/// at every scale.
class FontFace {
public:
    struct Shaped {
        std::uint32_t index = 0;
        float advance = 0;
        /// From the pen on the baseline, y down; empty for a character that draws nothing.
        Rect ink;
    };

    /// Throws when the bytes are no scalable font.
    explicit FontFace(Bytes file);
    ~FontFace();

    std::uint64_t Id() const { return id_; }
    float CapitalHeight() const { return capitalHeight_; }
    bool Has(char32_t character) const;
    /// Appends one glyph per character, kerned, from left to right.
    void Shape(std::u32string_view text, std::vector<Shaped>& out) const;

    /// The glyph at `size` pixels, `spread` pixels fatter all round. Valid until the next call.
    const GlyphMask& Mask(std::uint32_t index, float size, float spread, bool halfPixelRight);
    /// What the glyphs that it keeps take.
    std::size_t MaskBytes() const { return maskBytes_; }

private:
    struct Handles;

    GlyphMask Render(std::uint32_t index, float size, bool halfPixelRight) const;

    Bytes file_;
    std::unique_ptr<Handles> handles_;
    std::uint64_t id_ = 0;
    float unitsPerEm_ = 1;
    float capitalHeight_ = 0.7f;
    std::unordered_map<std::uint64_t, GlyphMask> masks_;
    std::size_t maskBytes_ = 0;
};

}  // namespace platform
