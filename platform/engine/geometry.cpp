/*
 * Works out lengths, rectangle arithmetic, colour parsing and affine transforms. Float and pixel
 * rectangles share one template each for intersection and union, so both treat empty input alike.
 * Conversions to whole pixels turn edges into integers, not sizes, and go through one clamp before
 * the cast. Nothing is kept between calls; colour text that cannot be read and transforms that
 * cannot be undone give an empty optional.
 */
#include "platform/engine/geometry.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace platform {
namespace {

/// Keeps far-away and undefined coordinates where sums of them still fit an int.
int ToCoordinate(float whole) {
    // 16777216 is exact as a float, and the difference of two clamped edges is at most 33554432,
    // well inside an int.
    constexpr float limit = 1 << 24;
    // NaN would pass through the clamp unchanged, and casting it to int is undefined, so it is
    // caught first.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp(whole, -limit, limit));
}

PixelRect FromEdges(float left, float top, float right, float bottom) {
    // Subtracting the converted edges makes Right() and Bottom() return exactly those edges, so
    // rectangles that share an edge still share it in pixels.
    return {ToCoordinate(left), ToCoordinate(top), ToCoordinate(right) - ToCoordinate(left),
            ToCoordinate(bottom) - ToCoordinate(top)};
}

template <class R>
R Intersect(const R& a, const R& b) {
    const auto left = std::max(a.x, b.x);
    const auto top = std::max(a.y, b.y);
    // Rectangles that lie apart give a negative size: spans 0 to 2 and 5 to 7 give left 5 and
    // width -3.
    const R common{left, top, std::min(a.Right(), b.Right()) - left, std::min(a.Bottom(), b.Bottom()) - top};
    return common.IsEmpty() ? R{} : common;
}

template <class R>
R Unite(const R& a, const R& b) {
    // An empty rectangle is dropped whole, as its corner would otherwise stretch the result. If
    // both are empty, `b` is returned as it is.
    if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
    const auto left = std::min(a.x, b.x);
    const auto top = std::min(a.y, b.y);
    return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

std::optional<Color> NamedColor(std::string_view name) {
    static constexpr std::pair<std::string_view, int> colors[] = {
        {"aqua", 0x00ffff},  {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},
        {"cyan", 0x00ffff},  {"fuchsia", 0xff00ff}, {"gray", 0x808080},    {"green", 0x008000},
        {"grey", 0x808080},  {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000},
        {"navy", 0x000080},  {"olive", 0x808000},   {"orange", 0xffa500},  {"purple", 0x800080},
        {"red", 0xff0000},   {"silver", 0xc0c0c0},  {"teal", 0x008080},    {"white", 0xffffff},
        {"yellow", 0xffff00}};
    // tolower is undefined for negative char values, hence the unsigned parameter. Only the given
    // letter is folded, so names in the table must be lower case.
    const auto sameLetter = [](unsigned char given, char known) { return std::tolower(given) == known; };
    for (const auto& [known, rgb] : colors) {
        // With both ends given, std::equal compares lengths too, so "re" does not match "red".
        if (std::equal(name.begin(), name.end(), known.begin(), known.end(), sameLetter))
            return Color::FromRgb(rgb);
    }
    return std::nullopt;
}

}  // namespace

float Vec2::Length() const {
    return std::sqrt(x * x + y * y);
}

float Vec3::Length() const {
    return std::sqrt(x * x + y * y + z * z);
}

Rect Rect::Fitted(Vec2 shape) const {
    // The tighter side sets the scale: a 4 by 3 shape in 100 by 60 gets min(25, 20) = 20 and
    // becomes 80 by 60.
    return Around(Center(), shape * std::min(width / shape.x, height / shape.y));
}

Rect Rect::Intersection(const Rect& other) const {
    return Intersect(*this, other);
}

Rect Rect::Union(const Rect& other) const {
    return Unite(*this, other);
}

PixelRect PixelRect::Covering(const Rect& rect) {
    return FromEdges(std::floor(rect.x), std::floor(rect.y), std::ceil(rect.Right()),
                     std::ceil(rect.Bottom()));
}

PixelRect PixelRect::Nearest(const Rect& rect) {
    // Halves go up on both sides of zero (0.5 to 1, -0.5 to 0), whereas std::round would send -0.5
    // to -1.
    const auto nearest = [](float edge) { return std::floor(edge + 0.5f); };
    return FromEdges(nearest(rect.x), nearest(rect.y), nearest(rect.Right()), nearest(rect.Bottom()));
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    return Intersect(*this, other);
}

PixelRect PixelRect::Union(const PixelRect& other) const {
    return Unite(*this, other);
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return NamedColor(text);
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    // Alpha stays 255 when the text has only three channels.
    int channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // from_chars stops at the first character that is no hex digit, so "1g" parses as 1 but
        // ends early and is refused here.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // Times 17 doubles a single digit: 8 becomes 136, which is 0x88, and f becomes 255.
        channels[i] = static_cast<int>(digits == 1 ? value * 17 : value);
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

Matrix Matrix::Rotation(float degrees) {
    // Whole turns must come out exactly upright: upright pictures take the fast path.
    const float radians = std::fmod(degrees, 360.0f) * kRadiansPerDegree;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::Placement(Vec2 position, float degrees, Vec2 scale) {
    // Without a turn, this equals the product below, with b and c exactly 0.
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    return Translation(position) * Rotation(degrees) * Scaling(scale);
}

Rect Matrix::Bounds(const Rect& rect) const {
    // Each side of the rectangle becomes a slanted vector, and their absolute extents add up. A
    // quarter turn (a 0, b 1, c -1, d 0) makes 4 by 2 into 2 by 4.
    const Vec2 size{std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height)};
    // Sides that now point to negative coordinates pull the corner back; in the same example by
    // (-2, 0).
    const Vec2 toCorner{std::min(a * rect.width, 0.0f) + std::min(c * rect.height, 0.0f),
                        std::min(b * rect.width, 0.0f) + std::min(d * rect.height, 0.0f)};
    return Rect::At(Apply(rect.Position()) + toCorner, size);
}

std::optional<Matrix> Matrix::Inverse() const {
    const float determinant = a * d - b * c;
    // Refuses zero, infinity and NaN, and also determinants so small that they are subnormal.
    if (!std::isnormal(determinant)) return std::nullopt;
    Matrix inverse{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // The translation of `inverse` must still be 0 here, so that Apply uses its linear part alone.
    // Scaling by 2 with tx 10 gives a scale of 0.5 and tx -5.
    const Vec2 origin = inverse.Apply({-tx, -ty});
    inverse.tx = origin.x;
    inverse.ty = origin.y;
    return inverse;
}

Vec2 Matrix::AxisLengths() const {
    // Lengths carry no sign, so a mirrored axis scaled by -2 reports 2.
    return {Vec2{a, b}.Length(), Vec2{c, d}.Length()};
}

}  // namespace platform
