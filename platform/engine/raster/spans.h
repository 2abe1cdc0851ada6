#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/raster/bitmap.h"

// The inner loops of all drawing. Each handles a run of pixels in one row, four at a time.

namespace platform {

/// What happens to pixels on their way to the frame.
struct Shading {
    Pixel tint = 0xffffffff;
    bool grey = false;
    bool additive = false;

    bool IsPlain() const { return tint == 0xffffffff && !grey && !additive; }
    bool KeepsOpaque() const { return tint >= 0xff000000 && !additive; }
};

/// Lays `from` over `to`.
void BlendSpan(Pixel* to, const Pixel* from, int count, const Shading& shading);
/// Lays one colour over `to`.
void BlendColor(Pixel* to, Pixel color, int count, const Shading& shading);
/// Lays one colour over `to`, as strongly as each byte of `coverage` says.
void BlendMask(Pixel* to, Pixel color, const std::uint8_t* coverage, int count);
/// `share` runs from 0, which gives `from`, to 256.
Pixel MixPixels(Pixel from, Pixel to, int share);

/// How one axis of a picture is stretched.
struct AxisStretch {
    int length = 0;
    /// The nine-slice borders at the start and at the end, as fractions of the source.
    float startBorder = 0;
    float endBorder = 0;
    /// How long the whole source would be at the scale that the borders are drawn at.
    float naturalLength = 0;
    bool flip = false;
};

/// Smoothly scales a bitmap, row by row and only within `part` of the result. Where a source pixel goes is
/// found once for all of `part`, so that one stretcher serves every piece of it.
class Stretcher {
public:
    Stretcher(const Bitmap& source, const AxisStretch& across, const AxisStretch& down,
              const PixelRect& part);

    /// Writes the `part.width` pixels of row `y` of the result.
    void Row(int y, Pixel* out) { Row(y, part_.x, part_.width, out); }
    /// Writes the `width` pixels of row `y` of the result from column `x` on, all of them within `part`.
    void Row(int y, int x, int width, Pixel* out);

    /// The pixels of the whole result that mix nothing but pixels of `area` of the source: the longest such
    /// run of each axis.
    static PixelRect Within(const Bitmap& source, const AxisStretch& across, const AxisStretch& down,
                            const PixelRect& area);

private:
    /// The first of the two neighbouring source pixels that one pixel of the result mixes, and the second's
    /// share of 256. The last source pixel comes with a share of 0.
    struct Tap {
        int first;
        std::uint32_t share;
    };
    static std::vector<Tap> MapAxis(int sourceLength, const AxisStretch& axis, int from, int count);
    /// From where to where the result's pixels of one axis read only the source's from `begin` to `end`.
    static std::pair<int, int> RunWithin(int sourceLength, const AxisStretch& axis, int begin, int end);

    const Bitmap& source_;
    PixelRect part_;
    /// The taps of the columns, apart, so that four shares are read at once.
    std::vector<int> firstColumns_;
    std::vector<std::uint32_t> columnShares_;
    std::vector<Tap> rows_;
    /// Room for the pixel after the last, which is read but given no share.
    std::vector<Pixel> mixedRow_;
};

/// From red, green, blue and alpha bytes, which may be the memory of `out` itself.
void ConvertRgbaSpan(const std::uint8_t* rgba, int count, Pixel* out);

/// Smoothly samples a bitmap, which is clear outside.
class Sampler {
public:
    explicit Sampler(const Bitmap& source);

    /// Writes `count` pixels, at `start` and each `step` further, in source pixels.
    void Span(Vec2 start, Vec2 step, int count, Pixel* out);

private:
    /// A span that keeps to one row, four pixels at a time. `u` and `v` are in 16 fixed bits.
    void AlongRow(std::int64_t u, std::int64_t v, std::int64_t du, int count, Pixel* out);

    const Bitmap& source_;
    /// One row mixed with the next, from column -1 to the width, after two clear pixels that stand for
    /// what lies further out.
    std::vector<Pixel> mixedRow_;
};

}  // namespace platform
