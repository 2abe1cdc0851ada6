/*
 * Stores premultiplied pixels in memory of its own or borrowed, halves pictures, and records for
 * each row where it is empty and where opaque. Writing pixels does not update those records: after
 * `Fill`, `SetRgba` or writes through `Row`, the caller has to run `Survey` on the changed rows,
 * while `Halved` surveys its own result. Until then a new bitmap's rows count as showing something
 * over their full width, with no opaque run.
 */
#include "platform/engine/raster/bitmap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/engine/raster/spans.h"

namespace platform {
namespace {

// Alpha is the top byte, so a pixel is opaque exactly when it is at least this number.
constexpr Pixel kOpaque = 0xff000000;

using Quad = Pixel __attribute__((vector_size(16)));
constexpr int kQuad = 4;

/// The mean of four pixels, channel by channel and rounded down: of one pixel, or of each of a quad's.
template <class Pixels>
Pixels MeanOfFour(Pixels a, Pixels b, Pixels c, Pixels d) {
    // Handles two channels at once, each in a lane of 16 bits. Four times 255 is 1020, which
    // cannot spill into the next lane, and the second mask drops the bits that the shift brings
    // down from the upper lane. Channels of 255, 255, 255 and 0 sum to 765 and give 191.
    constexpr Pixel pair = 0x00ff00ff;
    const auto meanOfPair = [&](int shift) {
        const Pixels sum =
            (a >> shift & pair) + (b >> shift & pair) + (c >> shift & pair) + (d >> shift & pair);
        return (sum >> 2 & pair) << shift;
    };
    return meanOfPair(0) | meanOfPair(8);
}

// Clamps to 0 to 1; a NaN fails the comparison and becomes 0.
float Unit(float channel) {
    return channel > 0 ? std::min(channel, 1.0f) : 0;
}

/// Filled unless `fill` is empty.
Bitmap::Pixels FreshPixels(std::size_t count, std::optional<Pixel> fill) {
    Bitmap::Pixels pixels;
    // Reserving obtains the memory without writing to it, so the pages can be populated before
    // `resize` creates the pixels.
    pixels.reserve(count);
    // A large picture's pages come cheaper in one call than by a fault each. Where the call fails, they
    // fault.
    constexpr std::size_t kWorthACall = 32 << 10;
    // The limit counts pixels: 32768 of them, or 128 KiB, as in a picture of 256 by 128.
    if (count >= kWorthACall) {
        const auto first = reinterpret_cast<std::uintptr_t>(pixels.data());
        // `madvise` wants a start on a page boundary, so the range begins at the start of the page
        // and grows by the same amount.
        const std::size_t intoPage = first % static_cast<std::size_t>(getpagesize());
        madvise(reinterpret_cast<char*>(pixels.data()) - intoPage, intoPage + count * sizeof(Pixel),
                MADV_POPULATE_WRITE);
    }
    // The allocator leaves new pixels unwritten, so without a fill their values are indeterminate.
    pixels.resize(count);
    if (fill) std::ranges::fill(pixels, *fill);
    return pixels;
}

// An empty row gives zeros throughout. Alphas of 0, 128, 255, 255, 0 give `begin` 1, `end` 4 and
// an opaque run from 2 up to 4.
Bitmap::RowSpans SurveyRow(const Pixel* row, int width) {
    Bitmap::RowSpans spans{.end = width};
    while (spans.end > 0 && row[spans.end - 1] == 0) --spans.end;
    while (spans.begin < spans.end && row[spans.begin] == 0) ++spans.begin;
    spans.opaqueBegin = spans.opaqueEnd = spans.begin;
    for (int x = spans.begin; x < spans.end; ++x) {
        // Four at a time over what is not opaque, where the alpha of their OR is not either.
        while (x + 4 <= spans.end && (row[x] | row[x + 1] | row[x + 2] | row[x + 3]) < kOpaque) x += 4;
        const int first = x;
        // Four at a time, whose alphas are all opaque when the alpha of their AND is.
        while (x + 4 <= spans.end && (row[x] & row[x + 1] & row[x + 2] & row[x + 3]) >= kOpaque) x += 4;
        while (x < spans.end && row[x] >= kOpaque) ++x;
        // Strictly longer, so the first of equally long runs stays.
        if (x - first > spans.opaqueEnd - spans.opaqueBegin) {
            spans.opaqueBegin = first;
            spans.opaqueEnd = x;
        }
    }
    return spans;
}

}  // namespace

// Alpha goes through the same rounding as the colours, which keeps every channel at or below it.
// Red at alpha 0.5 becomes 127.5 + 0.5 = 128 in both, so 0x80800000.
Pixel ToPixel(Color color) {
    const float alpha = Unit(color.a) * 255;
    const auto byte = [alpha](float channel) { return static_cast<Pixel>(Unit(channel) * alpha + 0.5f); };
    return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Color ToColor(Pixel pixel) {
    const auto alpha = static_cast<float>(pixel >> 24);
    // Without alpha there is no colour to recover, and the division below would be by zero.
    if (alpha == 0) return Color::Clear();
    const auto channel = [&](int shift) { return static_cast<float>(pixel >> shift & 255) / alpha; };
    return {channel(16), channel(8), channel(0), alpha / 255};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width),
      height_(height),
      pitch_(width),
      pixels_(FreshPixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)),
      spans_(static_cast<std::size_t>(height), {.end = width}) {}

Bitmap::Bitmap(int width, int height, Unfilled)
    : width_(width),
      height_(height),
      pitch_(width),
      pixels_(FreshPixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), std::nullopt)),
      spans_(static_cast<std::size_t>(height), {.end = width}) {}

Bitmap Bitmap::Over(Pixel* rows, int width, int height, int pitch) {
    Bitmap bitmap;
    bitmap.width_ = width;
    bitmap.height_ = height;
    bitmap.pitch_ = pitch;
    bitmap.borrowed_ = rows;
    bitmap.spans_.assign(static_cast<std::size_t>(height), {.end = width});
    return bitmap;
}

// The copy's rows follow each other without gaps, so its pitch is the width. `borrowed_` stays
// null, and borrowed rows are copied one by one because their pitch may be larger.
Bitmap::Bitmap(const Bitmap& other)
    : width_(other.width_),
      height_(other.height_),
      pitch_(other.width_),
      pixels_(other.borrowed_
                  ? FreshPixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                                std::nullopt)
                  : other.pixels_),
      spans_(other.spans_),
      opaqueCore_(other.opaqueCore_) {
    if (other.borrowed_) {
        for (int y = 0; y < height_; ++y) std::copy_n(other.Row(y), width_, Row(y));
    }
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    // The copy is made first and then moved in, so a bitmap that painted in borrowed memory lets
    // go of it instead of writing there.
    if (this != &other) *this = Bitmap(other);
    return *this;
}

void Bitmap::Fill(const PixelRect& area, Pixel pixel) {
    const PixelRect inside = area.Intersection(Area());
    for (int y = inside.y; y < inside.Bottom(); ++y) std::fill_n(Row(y) + inside.x, inside.width, pixel);
}

void Bitmap::SetRgba(const std::uint8_t* rows, int pitch) {
    for (int y = 0; y < height_; ++y)
        ConvertRgbaSpan(rows + static_cast<std::ptrdiff_t>(y) * pitch, width_, Row(y));
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2, Unfilled{});
    // Columns that have a right neighbour, four at a time, then the rest; an odd last column is its own.
    const int pairs = width_ / 2;
    for (int y = 0; y < half.height_; ++y) {
        const Pixel* upper = Row(2 * y);
        // An odd last row is paired with itself: at height 5, row 2 of the half reads row 4 twice.
        const Pixel* lower = Row(std::min(2 * y + 1, height_ - 1));
        Pixel* to = half.Row(y);
        int x = 0;
        for (; x + kQuad <= pairs; x += kQuad) {
            // Loads eight neighbouring pixels and parts them into even and odd columns, so that
            // each lane of the mean gets one block of two by two. `memcpy` is used because the
            // rows need not be aligned for a quad.
            const auto evenAndOdd = [x](const Pixel* row) {
                Quad left;
                Quad right;
                std::memcpy(&left, row + 2 * x, sizeof left);
                std::memcpy(&right, row + 2 * x + kQuad, sizeof right);
                return std::pair{__builtin_shufflevector(left, right, 0, 2, 4, 6),
                                 __builtin_shufflevector(left, right, 1, 3, 5, 7)};
            };
            const auto [upperEven, upperOdd] = evenAndOdd(upper);
            const auto [lowerEven, lowerOdd] = evenAndOdd(lower);
            const Quad mean = MeanOfFour(upperEven, upperOdd, lowerEven, lowerOdd);
            std::memcpy(to + x, &mean, sizeof mean);
        }
        for (; x < pairs; ++x)
            to[x] = MeanOfFour(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
        if (pairs < half.width_) {
            const int last = width_ - 1;
            to[pairs] = MeanOfFour(upper[last], upper[last], lower[last], lower[last]);
        }
    }
    half.Survey();
    return half;
}

// Has to round up as `Halved` does: 5 by 3 becomes 3 by 2, then 2 by 1.
PixelRect Bitmap::HalvedArea(int width, int height, int halvings) {
    for (int i = 0; i < halvings; ++i) {
        width = (width + 1) / 2;
        height = (height + 1) / 2;
    }
    return {0, 0, width, height};
}

// The rows of `changed` must lie inside the bitmap, as they index `spans_` directly. Its columns
// do not matter: whole rows are surveyed.
void Bitmap::Survey(const PixelRect& changed) {
    for (int y = changed.y; y < changed.Bottom(); ++y)
        spans_[static_cast<std::size_t>(y)] = SurveyRow(Row(y), width_);
    opaqueCore_ = FindOpaqueCore();
}

/// Grows the middle row's opaque run up and down for as long as it stays nearly as wide.
PixelRect Bitmap::FindOpaqueCore() const {
    if (height_ == 0) return {};
    int top = height_ / 2;
    int bottom = top + 1;
    int left = Spans(top).opaqueBegin;
    int right = Spans(top).opaqueEnd;
    // The limit is fixed by the middle row, so small losses cannot add up: a run of 320 columns
    // may shrink to 310 in all. The minimum of 1 stops an empty run from growing.
    const int narrowest = std::max(1, (right - left) * 31 / 32);
    const auto takeIn = [&](int y) {
        // Keeps the columns opaque in all rows so far. A refused row leaves `left` and `right`
        // untouched.
        const int newLeft = std::max(left, Spans(y).opaqueBegin);
        const int newRight = std::min(right, Spans(y).opaqueEnd);
        if (newRight - newLeft < narrowest) return false;
        left = newLeft;
        right = newRight;
        return true;
    };
    while (top > 0 && takeIn(top - 1)) --top;
    while (bottom < height_ && takeIn(bottom)) ++bottom;
    return {left, top, right - left, bottom - top};
}

}  // namespace platform
