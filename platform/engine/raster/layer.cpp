/*
 * Turns draw commands into layers and mixes those into the frame. `LayerMaker::Make` picks a plain
 * fill, a copy of a bitmap made at its size, a stretch straight into the frame, or sampling under
 * a transform. `IsSteady` asks whether the previous frame wanted the same key, and pictures and
 * shapes made for it are then kept in the pixel cache; `BeginFrame` passes the sets of wanted keys
 * on and so has to run between frames. A layer shares its bitmap, so `PaintOn` can run later.
 * `KeepWhatStays` makes up, within a budget, for pictures that were only stretched.
 */
#include "platform/engine/raster/layer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/process.h"
#include "platform/engine/font.h"
#include "platform/engine/raster/pixel_cache.h"
#include "platform/engine/raster/text_raster.h"
#include "platform/engine/texture.h"

namespace platform {
namespace {

using Method = Layer::Method;

/// By text layout, the scale that it last rested at, or was made at ahead of need: what a view that grows or
/// shrinks on its way there can borrow meanwhile, whichever of the makers drew it.
struct RestingTextScales : ProcessWide<RestingTextScales> {
    static void Note(std::uint64_t text, float scale) {
        constexpr std::size_t mostTexts = 2048;
        auto& scales = Get().byText;
        if (scales.size() > mostTexts) scales.clear();
        scales[text] = scale;
    }
    std::unordered_map<std::uint64_t, float> byText;
};

/// Nothing is rendered into a larger bitmap; it is made smaller and scaled up instead.
constexpr float kMostPixels = 4 << 20;
constexpr float kLongestSide = 16384;

/// At most 1.
float ReductionToFit(Vec2 size) {
    // For 4096 by 4096 pixels the area allows sqrt(1/4) = 0.5 and the side would allow 4, so the
    // bitmap becomes 2048 by 2048. A zero size divides to infinity and leaves 1.
    return std::min(
        {1.0f, std::sqrt(kMostPixels / (size.x * size.y)), kLongestSide / std::max(size.x, size.y)});
}

bool IsUpright(const Matrix& transform) {
    return transform.b == 0 && transform.c == 0;
}

int WholeLength(float length) {
    return std::max(1, PixelRect::Nearest({0, 0, length, 0}).width);
}

Vec2 SizeOf(const Bitmap& bitmap) {
    return {static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
}

/// Where a rectangle lands in the frame, and the size of the bitmap that serves it.
struct Footprint {
    Footprint(const Matrix& transform, const Rect& rect) : transform(transform), rect(rect) {
        // The axis lengths leave rotation out, so a turned rectangle gets a bitmap of its unturned
        // size. A reduced bitmap has to be sampled back up, so it is not copied.
        const Vec2 size = rect.Size() * transform.AxisLengths();
        const float reduction = ReductionToFit(size);
        scale = transform.AxisLengths() * reduction;
        width = WholeLength(size.x * reduction);
        height = WholeLength(size.y * reduction);
        copies = IsUpright(transform) && reduction == 1;
        // The size is rounded apart from the position, so that what merely moves keeps its bitmap.
        target = PixelRect::Nearest(transform.Bounds(rect));
        target.width = WholeLength(size.x);
        target.height = WholeLength(size.y);
    }

    Matrix transform;
    Rect rect;
    /// Bitmap pixels per unit of the command.
    Vec2 scale;
    int width;
    int height;
    /// The bitmap goes pixel for pixel into `target`.
    bool copies;
    PixelRect target;
};

Layer Copying(std::shared_ptr<const Bitmap> bitmap, int x, int y) {
    const PixelRect target{x, y, bitmap->Width(), bitmap->Height()};
    return {.method = Method::Copy, .target = target, .bitmap = std::move(bitmap)};
}

/// Spreads `bitmap` over `rect` under any transform.
Layer Sampling(std::shared_ptr<const Bitmap> bitmap, const Matrix& transform, const Rect& rect) {
    const Vec2 size = SizeOf(*bitmap);
    // The placement takes bitmap pixels to the rectangle and the transform takes that to the
    // frame; the inverse leads from a frame pixel back to the bitmap. A transform that flattens
    // the rectangle has none.
    const auto toBitmap =
        (transform * Matrix::Placement(rect.Position(), 0, {rect.width / size.x, rect.height / size.y}))
            .Inverse();
    if (!toBitmap) return {};
    return {.method = Method::Sample,
            .target = PixelRect::Covering(transform.Bounds(rect).Grown(1)),
            .bitmap = std::move(bitmap),
            .toBitmap = *toBitmap};
}

// A copy takes its size from the bitmap, so when `copies` is set this must have exactly the
// print's width and height.
Layer Placing(std::shared_ptr<const Bitmap> bitmap, const Footprint& print) {
    return print.copies ? Copying(std::move(bitmap), print.target.x, print.target.y)
                        : Sampling(std::move(bitmap), print.transform, print.rect);
}

/// How often a texture is halved until it is less than twice as large as needed: smooth scaling reaches no
/// further.
int HalvingsAt(float scale) {
    // At 0.3 the exponent is -2, which gives one halving and leaves 0.6 to scale; at 0.2 it is -3,
    // which gives two and leaves 0.8. The lower limit of 0.001 stops at nine.
    return scale < 0.5f ? -std::ilogb(std::max(scale, 1e-3f)) - 1 : 0;
}

std::shared_ptr<const Bitmap> SourceAt(const Texture& texture, float scale) {
    const int halvings = HalvingsAt(scale);
    return halvings == 0 ? texture.Pixels() : texture.Halved(halvings);
}

/// A rectangle with rounded corners that fills a bitmap.
class RoundedBox {
public:
    // The radius is held to half of either side, so that corners do not overlap. The smaller scale
    // keeps them circular when the two axes differ.
    RoundedBox(const Bitmap& bitmap, const Corners& corners, Vec2 scale) : half_(SizeOf(bitmap) / 2) {
        const float radius =
            std::min({std::max(0.0f, corners.radius) * std::min(scale.x, scale.y), half_.x, half_.y});
        radii_ = corners.ellipse ? half_ : Vec2{radius, radius};
    }

    /// Mixes everything that is not `inset` pixels inside the outline towards `outside`.
    void Trim(Bitmap& bitmap, float inset, Pixel outside) const {
        for (int y = 0; y < bitmap.Height(); ++y) {
            Pixel* row = bitmap.Row(y);
            // The shape is convex and symmetric: work inwards from both ends up to the first covered pixel.
            for (int left = 0, right = bitmap.Width() - 1; left <= right; ++left, --right) {
                // A pixel whose centre is on the outline is half covered. With an inset of 2, one
                // 0.5 pixels inside gets -1 and turns wholly to `outside`, while one 2.5 pixels
                // inside gets 1 and stays, as does everything further in.
                const float coverage = 0.5f - inset - DistanceOutside(left, y);
                if (coverage >= 1) break;
                const int share = coverage > 0 ? static_cast<int>(coverage * 256) : 0;
                row[left] = MixPixels(outside, row[left], share);
                if (right != left) row[right] = MixPixels(outside, row[right], share);
            }
        }
    }

private:
    /// From the pixel's centre to the outline; negative inside.
    float DistanceOutside(int x, int y) const {
        const Vec2 fromCenter{std::abs(static_cast<float>(x) + 0.5f - half_.x),
                              std::abs(static_cast<float>(y) + 0.5f - half_.y)};
        const Vec2 inCorner = fromCenter - half_ + radii_;
        // Along the straight sides the nearest side gives the distance. Sharp corners go this way
        // as well, which keeps a zero radius out of the divisions below.
        if (inCorner.x <= 0 || inCorner.y <= 0 || radii_.x == 0)
            return std::max(fromCenter.x - half_.x, fromCenter.y - half_.y);
        // Exact for a circle, and close to it near the edge of an ellipse.
        const Vec2 unit{inCorner.x / radii_.x, inCorner.y / radii_.y};
        // For a circle this comes down to distance minus radius: with radius 10 and 9.5 from the
        // corner's centre it is 0.95 * (0.95 - 1) / 0.095 = -0.5.
        return unit.Length() * (unit.Length() - 1) / Vec2{unit.x / radii_.x, unit.y / radii_.y}.Length();
    }

    Vec2 half_;
    Vec2 radii_;
};

AxisStretch StretchOf(int length, float source, float startBorder, float endBorder, float scale, bool flip) {
    // Borders become fractions of the source, and the start goes first: 30 and 80 of 100 give 0.3
    // and 0.7, not 0.8. Without borders the natural length is simply the target length.
    const float start = std::clamp(startBorder / source, 0.0f, 1.0f);
    const float end = std::clamp(endBorder / source, 0.0f, 1 - start);
    return {length, start, end, start + end > 0 ? source * scale : static_cast<float>(length), flip};
}

/// How a picture command meets its texture.
struct PictureFit {
    PictureFit(const DrawCommand& command, const Matrix& transform)
        : print(transform, command.rect), corners(command.picture.corners) {
        const Texture& texture = *command.texture;
        const Insets& slices = command.picture.slices;
        const Vec2 size = texture.Size();
        // Flips are noted only for a copy; when sampling, the transform itself mirrors.
        across = StretchOf(print.width, size.x, slices.left, slices.right, print.scale.x,
                           print.copies && transform.a < 0);
        down = StretchOf(print.height, size.y, slices.top, slices.bottom, print.scale.y,
                         print.copies && transform.d < 0);
        // The axis that is scaled up more decides, so that neither loses detail to halving.
        sourceScale = std::max(across.naturalLength / size.x, down.naturalLength / size.y);
        plain = slices == Insets{} && corners.AreSharp();
        const bool sameSize = print.width == texture.Width() && print.height == texture.Height();
        isWhole = plain && print.copies && sameSize && !across.flip && !down.flip;
        // Position and tint are not in the key, so a picture that moves or changes its tint keeps
        // its bitmap. The version is, so a rewritten texture does not find the old one.
        key = PixelKey::Of(PixelKey::Kind::Picture, texture.Id(), texture.Version(), print.width,
                           print.height, across.startBorder, across.endBorder, across.naturalLength,
                           across.flip, down.startBorder, down.endBorder, down.naturalLength, down.flip,
                           corners.radius * print.scale.x, corners.ellipse);
    }

    Footprint print;
    Corners corners;
    AxisStretch across;
    AxisStretch down;
    /// Texture pixels to a pixel of the frame.
    float sourceScale = 1;
    /// Neither sliced nor rounded.
    bool plain = false;
    /// The texture goes pixel for pixel into the frame.
    bool isWhole = false;
    /// Of the picture made at its size.
    std::uint64_t key = 0;
};

/// The picture stretched, and rounded where it asks for it, at the size of the frame's pixels.
Bitmap MadeAtSize(const PictureFit& fit, const Texture& texture) {
    const Footprint& print = fit.print;
    // Can stay unfilled because the stretcher writes each row in full. The corners are trimmed
    // towards transparent only after that.
    Bitmap made(print.width, print.height, Bitmap::Unfilled{});
    const auto pixels = SourceAt(texture, fit.sourceScale);
    Stretcher stretcher(*pixels, fit.across, fit.down, made.Area());
    for (int y = 0; y < print.height; ++y) stretcher.Row(y, made.Row(y));
    if (!fit.corners.AreSharp()) RoundedBox(made, fit.corners, print.scale).Trim(made, 0, 0);
    return made;
}

// `to` is the frame pixel under column `begin`. For a span of 2 to 10 that is opaque from 4 to 8,
// and a part from 0 to 6, it blends 2 to 4, copies 4 to 6 and blends nothing at the end. Shading
// that is not plain changes opaque pixels too, so then the whole span is blended.
void CopyRow(Pixel* to, const Bitmap& bitmap, int y, int begin, int end, const Shading& shading) {
    const Bitmap::RowSpans& spans = bitmap.Spans(y);
    const Pixel* from = bitmap.Row(y);
    const auto inside = [=](int x) { return std::clamp(x, begin, end); };
    const auto blend = [&](int first, int last) {
        BlendSpan(to + (first - begin), from + first, last - first, shading);
    };
    if (!shading.IsPlain()) return blend(inside(spans.begin), inside(spans.end));
    const int opaqueBegin = inside(spans.opaqueBegin);
    const int opaqueEnd = inside(spans.opaqueEnd);
    blend(inside(spans.begin), opaqueBegin);
    std::copy(from + opaqueBegin, from + opaqueEnd, to + (opaqueBegin - begin));
    blend(opaqueEnd, inside(spans.end));
}

}  // namespace

PixelRect Layer::OpaqueArea() const {
    if (!shading.KeepsOpaque()) return {};
    switch (method) {
        case Method::Fill:
            return color >= 0xff000000 ? target : PixelRect{};
        case Method::Copy: {
            const PixelRect& core = bitmap->OpaqueCore();
            return {target.x + core.x, target.y + core.y, core.width, core.height};
        }
        case Method::Stretch:
            return stretchedCore;
        case Method::Sample:
            break;
    }
    return {};
}

// Clips must not overlap, or a translucent layer is blended twice where they do.
void Layer::PaintOn(Bitmap& frame, std::span<const PixelRect> clips) const {
    // A stretcher finds where the pixels come from once for all the pieces.
    if (method == Method::Stretch) return StretchOn(frame, clips);
    for (const PixelRect& clip : clips) PaintOn(frame, clip);
}

void Layer::PaintOn(Bitmap& frame, const PixelRect& clip) const {
    const PixelRect area = target.Intersection(clip);
    if (area.IsEmpty()) return;
    const PixelRect part{area.x - target.x, area.y - target.y, area.width, area.height};
    const auto frameRow = [&](int y) { return frame.Row(target.y + y) + area.x; };
    const auto blendRows = [&](auto produce) {
        std::vector<Pixel> row(static_cast<std::size_t>(part.width));
        for (int y = part.y; y < part.Bottom(); ++y) {
            produce(y, row.data());
            BlendSpan(frameRow(y), row.data(), part.width, shading);
        }
    };

    switch (method) {
        case Method::Fill:
            for (int y = part.y; y < part.Bottom(); ++y) BlendColor(frameRow(y), color, part.width, shading);
            break;
        case Method::Copy:
            for (int y = part.y; y < part.Bottom(); ++y)
                CopyRow(frameRow(y), *bitmap, y, part.x, part.Right(), shading);
            break;
        case Method::Stretch:
            StretchOn(frame, std::span(&clip, 1));
            break;
        case Method::Sample: {
            Sampler sampler(*bitmap);
            blendRows([&](int y, Pixel* row) {
                // Pixels are looked up by their centres. Each step to the right in the frame moves
                // by (a, b) in the bitmap, which follows a slanted line when the layer is turned.
                const Vec2 center{static_cast<float>(area.x) + 0.5f, static_cast<float>(target.y + y) + 0.5f};
                sampler.Span(toBitmap.Apply(center), {toBitmap.a, toBitmap.b}, part.width, row);
            });
            break;
        }
    }
}

void Layer::StretchOn(Bitmap& frame, std::span<const PixelRect> clips) const {
    PixelRect reach;
    for (const PixelRect& clip : clips) reach = reach.Union(target.Intersection(clip));
    if (reach.IsEmpty()) return;
    Stretcher stretcher(*bitmap, across, down,
                        {reach.x - target.x, reach.y - target.y, reach.width, reach.height});
    std::vector<Pixel> row;
    const auto stretch = [&](const PixelRect& piece, bool isOpaque) {
        if (piece.IsEmpty()) return;
        row.resize(static_cast<std::size_t>(piece.width));
        for (int y = piece.y; y < piece.Bottom(); ++y) {
            Pixel* to = frame.Row(y) + piece.x;
            stretcher.Row(y - target.y, piece.x - target.x, piece.width, isOpaque ? to : row.data());
            if (!isOpaque) BlendSpan(to, row.data(), piece.width, shading);
        }
    };
    for (const PixelRect& clip : clips) {
        const PixelRect area = target.Intersection(clip);
        if (area.IsEmpty()) continue;
        // What is opaque hides the frame, so it goes in without blending.
        const PixelRect core = shading.IsPlain() ? stretchedCore.Intersection(area) : PixelRect{};
        if (core.IsEmpty()) {
            stretch(area, false);
            continue;
        }
        // The core and the four strips around it cover the area exactly once. For 100 by 50 with a
        // core of 80 by 40 at (10, 5) that is 3200 + 500 + 500 + 400 + 400 = 5000 pixels.
        stretch(core, true);
        stretch({area.x, area.y, area.width, core.y - area.y}, false);
        stretch({area.x, core.Bottom(), area.width, area.Bottom() - core.Bottom()}, false);
        stretch({area.x, core.y, core.x - area.x, core.height}, false);
        stretch({core.Right(), core.y, area.Right() - core.Right(), core.height}, false);
    }
}

// The swaps run from the oldest set to the newest; in the other order the last frame's keys would
// land two frames back. The oldest set comes round as the new one, hence the clearing.
void LayerMaker::BeginFrame() {
    wantedTwoBefore_.swap(wantedBefore_);
    wantedBefore_.swap(wanted_);
    wanted_.clear();
    madeForFrame_.clear();
    constexpr std::size_t mostTexts = 2048;
    if (textScales_.size() > mostTexts) textScales_.clear();
    for (const auto& [text, scale] : newTextScales_) textScales_[text] = scale;
    newTextScales_.clear();
}

Layer LayerMaker::Make(const DrawCommand& command, const Matrix& transform) {
    Layer layer = command.kind == DrawCommand::Kind::Picture ? MakePicture(command, transform)
                  : command.kind == DrawCommand::Kind::Shape ? MakeShape(command, transform)
                                                             : MakeText(*command.text, transform);
    // Set last and for every kind: the bitmaps are made and kept without tint, so one serves all
    // tints.
    layer.shading = {ToPixel(command.paint.tint), command.paint.grey, command.paint.additive};
    return layer;
}

// A picture that is plain and sampled, or already has its size, needs no bitmap made. Others are
// stretched in the first frame that shows them, and made and kept once the frame before wanted
// them too. Rounded ones, and sliced ones that are not copied, are made at once, because the
// direct stretch handles neither.
Layer LayerMaker::MakePicture(const DrawCommand& command, const Matrix& transform) {
    const Texture& texture = *command.texture;
    const PictureFit fit(command, transform);
    const Footprint& print = fit.print;
    const auto source = [&] { return SourceAt(texture, fit.sourceScale); };

    if (fit.plain && !print.copies) return Sampling(source(), transform, command.rect);
    if (fit.isWhole) return Placing(texture.Pixels(), print);
    if (auto kept = PixelCache::Get().Find(fit.key)) return Placing(std::move(kept), print);
    // Has to be read before `IsSteady`, which adds the key to `wanted_`; after that it would be
    // found every time.
    const bool isShownAgain = wanted_.contains(fit.key);
    // A texture that is being written to would leave a scaled copy behind at every pause.
    if (print.copies && fit.corners.AreSharp() && (texture.Version() > 0 || !IsSteady(fit.key))) {
        // Once the frame has shown it, a whole copy at its size is cheaper than stretching it again.
        if (isShownAgain && texture.Version() == 0) {
            std::shared_ptr<const Bitmap>& made = madeForFrame_[fit.key];
            if (!made) {
                Bitmap bitmap = MadeAtSize(fit, texture);
                bitmap.Survey();
                made = std::make_shared<const Bitmap>(std::move(bitmap));
            }
            return Placing(made, print);
        }
        const auto isNoted = [&](const Unkept& entry) { return entry.key == fit.key; };
        if (texture.Version() == 0 && std::ranges::none_of(unkept_, isNoted))
            unkept_.push_back({fit.key, command, transform});
        auto pixels = source();
        const PixelRect core = Stretcher::Within(*pixels, fit.across, fit.down, pixels->OpaqueCore());
        return {.method = Method::Stretch,
                .target = print.target,
                .bitmap = std::move(pixels),
                .across = fit.across,
                .down = fit.down,
                .stretchedCore = {print.target.x + core.x, print.target.y + core.y, core.width, core.height}};
    }
    return Placing(KeepIfSteady(fit.key, MadeAtSize(fit, texture)), print);
}

// Entries that are no longer shown or are in the cache already are dropped; what the budget does
// not reach stays for a later call. The view has to be the one the layers were made with, or the
// keys do not match.
void LayerMaker::KeepWhatStays(const std::vector<DrawCommand>& commands, const Matrix& view) {
    if (unkept_.empty()) return;
    // About half a screenful, so that the frames after a new screen stay cheaper than its first.
    constexpr std::int64_t kMostPixelsAtOnce = 1 << 19;
    std::unordered_set<std::uint64_t> shown;
    for (const DrawCommand& command : commands) {
        if (command.kind == DrawCommand::Kind::Picture)
            shown.insert(PictureFit(command, view * command.paint.transform).key);
    }
    std::int64_t pixels = 0;
    std::erase_if(unkept_, [&](const Unkept& entry) {
        if (!shown.contains(entry.key) || PixelCache::Get().Find(entry.key)) return true;
        // Tested before the size is added, so one picture is made however large it is. Of three
        // with 300000 pixels each, two are made, 600000 in all, and the third waits.
        if (pixels >= kMostPixelsAtOnce) return false;
        const PictureFit fit(entry.command, entry.transform);
        pixels += std::int64_t{fit.print.width} * fit.print.height;
        Bitmap made = MadeAtSize(fit, *entry.command.texture);
        made.Survey();
        Keep(entry.key, std::move(made));
        return true;
    });
}

// Follows the order of the choices in `MakePicture`, and has to change with it. No value means
// that drawing needs no texture pixels; a plain sampled picture reads them every time, so the
// cache is not asked about it.
std::optional<int> LayerMaker::SourceHalvings(const DrawCommand& command, const Matrix& transform) const {
    if (command.kind != DrawCommand::Kind::Picture) return std::nullopt;
    const PictureFit fit(command, transform);
    if (fit.isWhole) return 0;
    if (!(fit.plain && !fit.print.copies) && PixelCache::Get().Find(fit.key)) return std::nullopt;
    return HalvingsAt(fit.sourceScale);
}

Layer LayerMaker::MakeShape(const DrawCommand& command, const Matrix& transform) {
    const ShapeStyle& style = command.shape;
    if (IsUpright(transform) && style.corners.AreSharp() && style.lineWidth <= 0)
        return {.target = PixelRect::Nearest(transform.Bounds(command.rect)), .color = ToPixel(style.fill)};

    const Footprint print(transform, command.rect);
    const float lineWidth = style.lineWidth * print.scale.x;
    const auto key = PixelKey::Of(PixelKey::Kind::Shape, print.width, print.height, style.fill, style.line,
                                  lineWidth, style.corners.radius * print.scale.x, style.corners.ellipse);
    if (auto kept = PixelCache::Get().Find(key)) return Placing(std::move(kept), print);

    Bitmap shape(print.width, print.height, ToPixel(style.fill));
    const RoundedBox box(shape, style.corners, print.scale);
    // The line goes first: it colours all that is outside its inner edge, corners included, and
    // the last trim then clears the corners. The other way round would colour them again.
    if (lineWidth > 0) box.Trim(shape, lineWidth, ToPixel(style.line));
    box.Trim(shape, 0, 0);
    return Placing(KeepIfSteady(key, std::move(shape)), print);
}

float LayerMaker::TextScale(const TextLayout& text, const Matrix& transform) {
    const Vec2 lengths = transform.AxisLengths();
    float scale = std::max(lengths.x, lengths.y);
    scale *= std::min(ReductionToFit(text.InkBounds().Size() * scale),
                      kLargestGlyph / (text.Style().size * scale));
    // Steps of 1/1024 let trifling differences share a bitmap: 1.50003 becomes 1.5. Anything under
    // 1/2048 becomes 0, and `MakeText` then returns an empty layer.
    scale = std::round(scale * 1024) / 1024;
    return scale > 0 ? scale : 0;
}

void LayerMaker::MakeGlyphs(const DrawCommand& command, const Matrix& transform) {
    if (command.kind != DrawCommand::Kind::Text) return;
    const float scale = TextScale(*command.text, transform);
    const std::uint64_t key = PixelKey::Of(PixelKey::Kind::Text, command.text->Id(), scale);
    if (scale > 0 && !PixelCache::Get().Find(key)) RenderGlyphs(*command.text, scale);
}

Layer LayerMaker::MakeText(const TextLayout& text, const Matrix& transform) {
    const auto keyAt = [&](float scale) { return PixelKey::Of(PixelKey::Kind::Text, text.Id(), scale); };
    float scale = TextScale(text, transform);
    if (scale == 0) return {};

    auto bitmap = PixelCache::Get().Find(keyAt(scale));
    // Asked even when the bitmap was found, because the call also notes the key as wanted in this
    // frame.
    const bool isResting = IsResting(keyAt(scale));
    bool provisional = false;
    if (!bitmap && !isResting) {
        // A text on its way between sizes makes do with a bitmap of another scale: with one at 1.0
        // and 1.3 wanted, the old one is scaled up and the layer marked provisional. With none to
        // borrow, the text is rendered at once.
        if (const float borrowed = ScaleToBorrow(text, scale); borrowed > 0) {
            bitmap = PixelCache::Get().Find(keyAt(borrowed));
            provisional = true;
            scale = borrowed;
        }
    }
    if (!bitmap) bitmap = Keep(keyAt(scale), RenderText(text, scale));
    if (!provisional) newTextScales_[text.Id()] = scale;
    if (!provisional && isResting) RestingTextScales::Note(text.Id(), scale);

    // A window's two sides are rounded separately, so its two scales differ by a trifle.
    const auto matches = [scale](float length) { return std::abs(length - scale) < scale * 0.004f; };
    const PixelRect box = TextBox(text, scale);
    Layer layer;
    // At scale 2, lengths between 1.992 and 2.008 are copied pixel for pixel. Mirrored text has a
    // negative length and fails the test, so it is sampled.
    if (IsUpright(transform) && matches(transform.a) && matches(transform.d)) {
        const PixelRect origin = PixelRect::Nearest({transform.tx, transform.ty});
        layer = Copying(std::move(bitmap), origin.x + box.x, origin.y + box.y);
    } else {
        const Vec2 corner{static_cast<float>(box.x), static_cast<float>(box.y)};
        // The pointer is copied and not moved, since the same call reads the bitmap's size and its
        // arguments have no fixed order.
        layer = Sampling(bitmap, transform, Rect::At(corner / scale, SizeOf(*bitmap) / scale));
    }
    layer.provisional = provisional;
    return layer;
}

// Distance is the logarithm of the ratio, so half and double count as equally far. At 1.2, a
// bitmap at 1.4 (0.15) beats one at 1.0 (0.18). The maker's own scales come first and win a tie. A
// scale counts only while its bitmap is cached, so the caller's lookup has something to find.
float LayerMaker::ScaleToBorrow(const TextLayout& text, float scale) const {
    const auto offBy = [scale](float other) { return std::abs(std::log(other / scale)); };
    float nearest = 0;
    using Scales = const std::unordered_map<std::uint64_t, float>;
    for (Scales* scales : {&textScales_, static_cast<Scales*>(&RestingTextScales::Get().byText)}) {
        const auto earlier = scales->find(text.Id());
        if (earlier == scales->end()) continue;
        const float other = earlier->second;
        if (scale <= other * 0.5f || scale >= other * 1.5f || (nearest > 0 && offBy(other) >= offBy(nearest)))
            continue;
        if (PixelCache::Get().Find(PixelKey::Of(PixelKey::Kind::Text, text.Id(), other))) nearest = other;
    }
    return nearest;
}

// True when the frame before wanted the key too, which keeps sizes that last a single frame out of
// the cache. A maker that works ahead counts everything as steady.
bool LayerMaker::IsSteady(std::uint64_t key) {
    wanted_.insert(key);
    return isAhead_ || wantedBefore_.contains(key);
}

bool LayerMaker::IsResting(std::uint64_t key) {
    // `IsSteady` stands first so that the key is noted whatever the rest says. Otherwise, resting
    // takes three frames in a row.
    return IsSteady(key) && (isAhead_ || wantedTwoBefore_.contains(key));
}

std::shared_ptr<const Bitmap> LayerMaker::KeepIfSteady(std::uint64_t key, Bitmap bitmap) {
    bitmap.Survey();
    if (IsSteady(key)) return Keep(key, std::move(bitmap));
    return std::make_shared<const Bitmap>(std::move(bitmap));
}

std::shared_ptr<const Bitmap> LayerMaker::Keep(std::uint64_t key, Bitmap bitmap) {
    return isAhead_ ? PixelCache::Get().StoreAhead(key, std::move(bitmap))
                    : PixelCache::Get().Store(key, std::move(bitmap));
}

}  // namespace platform
