/*
 * Blends, stretches and samples rows of 32-bit pixels, four at a time. Channels are widened to 16
 * bits, so that factors up to 256 cannot overflow them, and colours count as already multiplied by
 * their alpha. `ByQuads` drives most loops: it asks a lambda for four pixels and cuts the last
 * store short. `Stretcher` finds its taps once, then mixes rows and columns in each `Row`;
 * `Sampler` mixes the same way along any straight line. Both refer to a bitmap that has to outlive
 * them and own a scratch row, so one object cannot serve two threads at once.
 */
#include "platform/engine/raster/spans.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// Compiler vector types: they become SSE2 or NEON. Arithmetic takes red and blue together and then alpha
// and green, each channel in 16 bits of its own.
using Quad = std::uint32_t __attribute__((vector_size(16)));
using Words = std::uint16_t __attribute__((vector_size(16)));
using Channels = std::uint8_t __attribute__((vector_size(16)));
using Pairs = std::uint64_t __attribute__((vector_size(16)));

constexpr int kQuad = 4;

// Adding a scalar to a vector adds it to each lane, so the zero quad becomes four copies of the
// value.
inline Quad Spread(std::uint32_t value) {
    return Quad{} + value;
}

// Leaves blue in the low word of each pixel and red in the high one, with eight free bits above
// each for a product.
inline Words RedBlue(Quad pixels) {
    return Words(pixels) & 0xff;
}

inline Words AlphaGreen(Quad pixels) {
    return Words(pixels) >> 8;
}

/// From channels that are 256 times too large.
inline Quad Join(Words redBlue, Words alphaGreen) {
    // Red and blue have to move down a byte, while alpha and green already sit in the high bytes
    // where they belong and only lose their fractions.
    return Quad(redBlue >> 8 | (alphaGreen & 0xff00));
}

/// A factor per pixel, for both of its words.
inline Words PerPixel(Quad factors) {
    return Words(factors | factors << 16);
}

// A factor of 256 keeps a pixel as it is, and a full channel still fits its word: 255 * 256 =
// 65280. Anything larger could overflow into a wrong colour.
inline Quad Scale(Quad pixels, Quad factors) {
    return Join(RedBlue(pixels) * PerPixel(factors), AlphaGreen(pixels) * PerPixel(factors));
}

// The two weights add up to 256, so the sum stays within 65280 and needs no clamping. A share of 0
// gives `from` exactly and 256 gives `to` exactly.
inline Quad Mix(Quad from, Quad to, Quad shares) {
    const Words share = PerPixel(shares);
    const Words rest = 256 - share;
    return Join(RedBlue(from) * rest + RedBlue(to) * share, AlphaGreen(from) * rest + AlphaGreen(to) * share);
}

// Needs `above` multiplied by its alpha. Alpha 255 leaves a factor of 1, which rounds whatever is
// below down to 0; alpha 0 leaves 256, which keeps it. As no channel exceeds its alpha, the sum
// cannot carry into the next channel: at alpha 128, at most 128 + (255 * 128 >> 8) = 255.
inline Quad Over(Quad below, Quad above) {
    return above + Scale(below, 256 - (above >> 24));
}

// Adds byte by byte and stops at 255. A sum that wrapped is smaller than what went in: 200 + 100
// becomes 44, the comparison gives 0xff for that byte, and the OR makes it 255.
inline Quad Add(Quad below, Quad light) {
    const Channels sum = Channels(below) + Channels(light);
    return Quad(sum | Channels(sum < Channels(below)));
}

// The weights add up to 256, so white stays 255. Alpha is kept, and the grey of a multiplied
// colour cannot exceed it.
inline Quad Grey(Quad pixels) {
    const Quad light = ((pixels >> 16 & 255) * 77 + (pixels >> 8 & 255) * 150 + (pixels & 255) * 29) >> 8;
    return (pixels & 0xff000000) | light << 16 | light << 8 | light;
}

// One is added to each tint channel so that 255 multiplies by 256 and changes nothing, while 0
// multiplies by 1 and is rounded down to 0. The tint's alpha scales only the alpha channel, so a
// fading tint has to carry the fade in its colours too.
inline Quad Shade(Quad pixels, const Shading& shading) {
    const Quad tint = Spread(shading.tint);
    pixels = Join(RedBlue(pixels) * (RedBlue(tint) + 1), AlphaGreen(pixels) * (AlphaGreen(tint) + 1));
    return shading.grey ? Grey(pixels) : pixels;
}

// Copies only `count` pixels, so nothing past the end of a row is read; the other lanes stay
// clear.
inline Quad Load(const Pixel* from, int count) {
    Quad quad{};
    std::memcpy(&quad, from, static_cast<std::size_t>(count) * sizeof(Pixel));
    return quad;
}

/// Fills `out` from `produce(x, count)`; `count` is below four only for the last pixels.
template <class Produce>
inline void ByQuads(Pixel* out, int count, Produce produce) {
    int x = 0;
    for (; x + kQuad <= count; x += kQuad) {
        const Quad quad = produce(x, kQuad);
        std::memcpy(out + x, &quad, sizeof quad);
    }
    // The lambda still returns four lanes here, but only the remaining ones are stored. With a
    // count of 10, the calls are (0, 4), (4, 4) and (8, 2).
    if (x < count) {
        const Quad quad = produce(x, count - x);
        std::memcpy(out + x, &quad, static_cast<std::size_t>(count - x) * sizeof(Pixel));
    }
}

}  // namespace

void BlendSpan(Pixel* to, const Pixel* from, int count, const Shading& shading) {
    if (shading.IsPlain()) {
        ByQuads(to, count, [=](int x, int n) { return Over(Load(to + x, n), Load(from + x, n)); });
        return;
    }
    ByQuads(to, count, [=](int x, int n) {
        const Quad above = Shade(Load(from + x, n), shading);
        return shading.additive ? Add(Load(to + x, n), above) : Over(Load(to + x, n), above);
    });
}

// The colour is the same for the whole run, so it is shaded once, before the loop.
void BlendColor(Pixel* to, Pixel color, int count, const Shading& shading) {
    const Quad above = Shade(Spread(color), shading);
    if (shading.additive)
        ByQuads(to, count, [=](int x, int n) { return Add(Load(to + x, n), above); });
    else
        ByQuads(to, count, [=](int x, int n) { return Over(Load(to + x, n), above); });
}

void BlendMask(Pixel* to, Pixel color, const std::uint8_t* coverage, int count) {
    ByQuads(to, count, [=](int x, int n) {
        // Lanes past the end count as 0, so that `coverage` is not read beyond its last byte.
        const auto at = [&](int lane) -> std::uint32_t { return lane < n ? coverage[x + lane] : 0; };
        // Coverage 255 becomes the factor 256 and keeps the full colour; 0 becomes 1, which rounds
        // the colour down to nothing and leaves `to` as it was.
        return Over(Load(to + x, n), Scale(Spread(color), Quad{at(0), at(1), at(2), at(3)} + 1));
    });
}

Pixel MixPixels(Pixel from, Pixel to, int share) {
    return Mix(Spread(from), Spread(to), Spread(static_cast<std::uint32_t>(share)))[0];
}

Stretcher::Stretcher(const Bitmap& source, const AxisStretch& across, const AxisStretch& down,
                     const PixelRect& part)
    : source_(source),
      part_(part),
      rows_(MapAxis(source.Height(), down, part.y, part.height)),
      mixedRow_(static_cast<std::size_t>(source.Width()) + 1) {
    // Three more than needed, so that the last quad of a row has taps for all of its lanes.
    const std::vector<Tap> columns = MapAxis(source.Width(), across, part.x, part.width + kQuad - 1);
    firstColumns_.reserve(columns.size());
    columnShares_.reserve(columns.size());
    for (const Tap& tap : columns) {
        firstColumns_.push_back(tap.first);
        columnShares_.push_back(tap.share);
    }
}

// Finds which two source pixels each result pixel mixes, going from the centre of a result pixel
// to a position in the source. With 4 source pixels on a length of 8 and no borders, result pixel
// 3 has its centre at 3.5, which is 1.75 in the source and 1.25 counted from pixel centres. That
// is 320 in 256ths: first 1, share 64.
std::vector<Stretcher::Tap> Stretcher::MapAxis(int sourceLength, const AxisStretch& axis, int from,
                                               int count) {
    const auto source = static_cast<float>(sourceLength);
    const auto length = static_cast<float>(axis.length);
    // Borders that do not fit shrink together.
    const float borders = axis.startBorder + axis.endBorder;
    // Borders of 0.25 each at a natural length of 100 need 50 pixels. On a length of 40, `natural`
    // drops to 80, both borders take 20, and the middle is empty, so its division by zero is not
    // reached.
    const float natural = borders * axis.naturalLength > length ? length / borders : axis.naturalLength;
    const float middleStart = axis.startBorder * natural;
    const float middleEnd = length - axis.endBorder * natural;
    const float sourceStart = axis.startBorder * source;
    const float sourceEnd = source - axis.endBorder * source;

    const auto toSource = [&](float at) {
        if (at < middleStart) return at * source / natural;
        if (at >= middleEnd) return source - (length - at) * source / natural;
        const float inside = Lerp(sourceStart, sourceEnd, (at - middleStart) / (middleEnd - middleStart));
        // A stretched middle must not smear the borders' pixels over itself.
        return std::min(std::max(inside, sourceStart + 0.5f), sourceEnd - 0.5f);
    };

    std::vector<Tap> taps(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Positions past the end repeat the last pixel, which gives the spare columns valid taps.
        const float center = static_cast<float>(std::min(from + i, axis.length - 1)) + 0.5f;
        const float at = toSource(axis.flip ? length - center : center) - 0.5f;
        // Capping at the last source pixel leaves it a share of 0, so its missing neighbour
        // carries no weight.
        const int fixed = at > 0 ? static_cast<int>(std::min(at, source - 1) * 256 + 0.5f) : 0;
        taps[static_cast<std::size_t>(i)] = {fixed >> 8, static_cast<std::uint32_t>(fixed & 255)};
    }
    return taps;
}

// Walks the whole axis and keeps the longest unbroken run, the first one among equals. The loop
// goes one step past the last pixel to close a run that reaches the end. Without a match the
// result is an empty run at 0.
std::pair<int, int> Stretcher::RunWithin(int sourceLength, const AxisStretch& axis, int begin, int end) {
    // A share of nothing takes nothing from the second pixel.
    const auto inside = [=](const Tap& tap) {
        return tap.first >= begin && tap.first < end && (tap.share == 0 || tap.first + 1 < end);
    };
    const std::vector<Tap> taps = MapAxis(sourceLength, axis, 0, axis.length);
    std::pair<int, int> longest;
    for (int at = 0, first = 0; at <= axis.length; ++at) {
        if (at < axis.length && inside(taps[static_cast<std::size_t>(at)])) continue;
        if (at - first > longest.second - longest.first) longest = {first, at};
        first = at + 1;
    }
    return longest;
}

PixelRect Stretcher::Within(const Bitmap& source, const AxisStretch& across, const AxisStretch& down,
                            const PixelRect& area) {
    if (area.IsEmpty()) return {};
    const auto [left, right] = RunWithin(source.Width(), across, area.x, area.Right());
    const auto [top, bottom] = RunWithin(source.Height(), down, area.y, area.Bottom());
    return {left, top, right - left, bottom - top};
}

// Mixes vertically first and then horizontally. The row and columns asked for have to lie within
// `part_`, as the taps are indexed relative to it.
void Stretcher::Row(int y, int x, int width, Pixel* out) {
    const Tap tap = rows_[static_cast<std::size_t>(y - part_.y)];
    // The columns' taps, with those of the three columns after the last, which the last quad reads.
    const int* firsts = firstColumns_.data() + (x - part_.x);
    const std::uint32_t* shares = columnShares_.data() + (x - part_.x);
    // A flipped axis has its taps in falling order, so either end of the run may hold the leftmost
    // column.
    const int left = std::min(firsts[0], firsts[width + kQuad - 2]);
    // Past the second pixel of the last pair, which lies outside the row for the last pixel of the source.
    const int end = std::max(firsts[0], firsts[width + kQuad - 2]) + 2;
    const Pixel* row = source_.Row(tap.first);
    // Even without a vertical share, a run that would read past the source row goes through the
    // scratch row, which has one spare pixel at its end. Otherwise the source row is read
    // directly.
    if (tap.share != 0 || end > source_.Width()) {
        const Pixel* upper = row + left;
        const Pixel* lower = source_.Row(std::min(tap.first + 1, source_.Height() - 1)) + left;
        // Stored at the same column numbers as in the source, so that `firsts` fits either row.
        ByQuads(mixedRow_.data() + left, std::min(end, source_.Width()) - left,
                [=](int x, int n) { return Mix(Load(upper + x, n), Load(lower + x, n), Spread(tap.share)); });
        row = mixedRow_.data();
    }
    const auto pair = [row, firsts](int x) {
        std::uint64_t two;
        std::memcpy(&two, row + firsts[x], sizeof two);
        return two;
    };
    ByQuads(out, width, [pair, shares](int x, int) {
        // The two pixels that each column mixes lie side by side.
        const Quad low = Quad(Pairs{pair(x), pair(x + 1)});
        const Quad high = Quad(Pairs{pair(x + 2), pair(x + 3)});
        // The shuffles gather the left pixels of the four pairs in one quad and the right ones in
        // another.
        return Mix(__builtin_shufflevector(low, high, 0, 2, 4, 6),
                   __builtin_shufflevector(low, high, 1, 3, 5, 7), Load(shares + x, kQuad));
    });
}

// Swaps red and blue, sets alpha to 255 and then scales all four channels by alpha + 1. This
// multiplies the colour and restores the alpha exactly: for 128, 255 * 129 >> 8 = 128. Each group
// is read before it is written, which is what lets `out` share the memory of `rgba`.
void ConvertRgbaSpan(const std::uint8_t* rgba, int count, Pixel* out) {
    static_assert(std::endian::native == std::endian::little);
    const auto convert = [&](std::ptrdiff_t first, std::size_t pixels) {
        Quad quad{};
        std::memcpy(&quad, rgba + first * 4, pixels * sizeof(Pixel));
        const Quad opaque = 0xff000000 | (quad & 255) << 16 | (quad & 0xff00) | (quad >> 16 & 255);
        quad = Scale(opaque, (quad >> 24) + 1);
        std::memcpy(out + first, &quad, pixels * sizeof(Pixel));
    };
    int x = 0;
    for (; x + kQuad <= count; x += kQuad) convert(x, kQuad);
    for (; x < count; ++x) convert(x, 1);
}

namespace {

/// Where the clear pixels that stand for what lies outside come in a sampler's mixed row, and where its
/// column 0 does.
constexpr std::int64_t kOutside = 0;
// Index 2 is then column -1 and index width + 3 is the column after the last. Neither is ever
// written, so the bitmap's edges fade into clear pixels.
constexpr std::int64_t kColumnZero = 3;

}  // namespace

Sampler::Sampler(const Bitmap& source)
    : source_(source), mixedRow_(static_cast<std::size_t>(source.Width() + kColumnZero + 1)) {}

void Sampler::Span(Vec2 start, Vec2 step, int count, Pixel* out) {
    const auto toFixed = [](float value) {
        // The limits keep the conversion to an integer defined, and a value that is not a number
        // ends up at the lower one.
        return static_cast<std::int64_t>(std::fmin(std::fmax(value, -1e9f), 1e9f) * 65536);
    };
    // Pixel centres lie at halves. A start of 0.25 becomes -0.25, whose shift rounds down to
    // column -1 with a share of 192, so column 0 gets three quarters of the weight and the clear
    // outside one.
    std::int64_t u = toFixed(start.x - 0.5f);
    std::int64_t v = toFixed(start.y - 0.5f);
    const std::int64_t du = toFixed(step.x);
    const std::int64_t dv = toFixed(step.y);
    // `AlongRow` needs at least one pixel, because it works out the position of the last.
    if (dv == 0 && count > 0) return AlongRow(u, v, du, count, out);
    const Bitmap& source = source_;
    const Pixel* pixels = source.Row(0);
    const std::int64_t width = source.Width();
    const std::int64_t height = source.Height();
    const auto checked = [=](std::int64_t x, std::int64_t y) {
        // Treats the bitmap's rows as lying end to end.
        return x >= 0 && y >= 0 && x < width && y < height ? pixels[y * width + x] : 0;
    };

    for (Pixel* end = out + count; out != end; ++out, u += du, v += dv) {
        const std::int64_t x = u >> 16;
        const std::int64_t y = v >> 16;
        Quad four;  // The pixel at (x, y), the one to its right, and the two below them.
        if (x >= 0 && y >= 0 && x < width - 1 && y < height - 1) {
            const Pixel* at = pixels + y * width + x;
            four = Quad{at[0], at[1], at[width], at[width + 1]};
        } else if (x < -1 || y < -1 || x >= width || y >= height) {
            *out = 0;
            continue;
        } else {
            four = Quad{checked(x, y), checked(x + 1, y), checked(x, y + 1), checked(x + 1, y + 1)};
        }
        // The first mix goes down, giving the left and right results in lanes 0 and 1; the second
        // goes across.
        const Quad two = Mix(four, Quad{four[2], four[3], four[2], four[3]}, Spread(v >> 8 & 255));
        *out = Mix(two, Spread(two[1]), Spread(u >> 8 & 255))[0];
    }
}

void Sampler::AlongRow(std::int64_t u, std::int64_t v, std::int64_t du, int count, Pixel* out) {
    const std::int64_t width = source_.Width();
    const std::int64_t height = source_.Height();
    const std::int64_t y = v >> 16;
    // Row -1 still mixes with row 0, so only what lies above it is clear throughout.
    if (y < -1 || y >= height) {
        std::fill_n(out, count, 0);
        return;
    }

    // The columns that the span mixes, within the bitmap.
    const std::int64_t last = u + du * (count - 1);
    // The step may be negative, so the two ends are put in order first. When the span misses the
    // bitmap's columns, `left` exceeds `right`, nothing is mixed, and the lookups below find only
    // outside pixels.
    const std::int64_t left = std::max<std::int64_t>(std::min(u, last) >> 16, 0);
    const std::int64_t right = std::min((std::max(u, last) >> 16) + 1, width - 1);
    if (left <= right) {
        const Pixel* upper = y >= 0 ? source_.Row(static_cast<int>(y)) + left : nullptr;
        const Pixel* lower = y + 1 < height ? source_.Row(static_cast<int>(y + 1)) + left : nullptr;
        const Quad share = Spread(static_cast<std::uint32_t>(v >> 8 & 255));
        ByQuads(mixedRow_.data() + kColumnZero + left, static_cast<int>(right - left + 1), [=](int x, int n) {
            return Mix(upper ? Load(upper + x, n) : Quad{}, lower ? Load(lower + x, n) : Quad{}, share);
        });
    }

    const auto pair = [row = mixedRow_.data(), width](std::int64_t at) {
        const std::int64_t x = at >> 16;
        std::uint64_t two;
        // This check also covers the unused lanes of the last quad, whose positions run past the
        // span: they may pick up stale pixels, which are not stored, but stay inside the buffer.
        std::memcpy(&two, row + (x >= -1 && x < width ? x + kColumnZero : kOutside), sizeof two);
        return two;
    };
    ByQuads(out, count, [=](int x, int) {
        const std::int64_t at[] = {u + du * x, u + du * (x + 1), u + du * (x + 2), u + du * (x + 3)};
        const Quad low = Quad(Pairs{pair(at[0]), pair(at[1])});
        const Quad high = Quad(Pairs{pair(at[2]), pair(at[3])});
        const auto share = [](std::int64_t at) { return static_cast<std::uint32_t>(at >> 8 & 255); };
        return Mix(__builtin_shufflevector(low, high, 0, 2, 4, 6),
                   __builtin_shufflevector(low, high, 1, 3, 5, 7),
                   Quad{share(at[0]), share(at[1]), share(at[2]), share(at[3])});
    });
}

}  // namespace platform
