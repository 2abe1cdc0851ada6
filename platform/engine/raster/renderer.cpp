/*
 * Keeps a frame up to date by repainting only what differs from the commands it shows. `Draw`
 * compares the new list with the one painted last, joins the changes into a single rectangle and
 * hands that to `Repaint`, which picks layers from front to back and then paints them from back to
 * front. `frame_`, `view_` and `shown_` describe the same painting and must change together, or
 * the next comparison would start from something that is not on the pixels.
 */
#include "platform/engine/raster/renderer.h"

#include <algorithm>

#include "platform/engine/font.h"
#include "platform/engine/raster/pixel_cache.h"
#include "platform/engine/texture.h"

namespace platform {
namespace {

constexpr Pixel kBackdrop = 0xff000000;

/// Whatever the pixels of their textures.
bool ArePlacedAlike(const DrawCommand& a, const DrawCommand& b) {
    if (a.kind != b.kind || a.paint != b.paint || a.rect != b.rect || a.clip != b.clip) return false;
    // The kinds are equal by now, so only the pointer that belongs to this kind is followed.
    if (a.kind == DrawCommand::Kind::Picture)
        return a.texture->Id() == b.texture->Id() && a.picture == b.picture;
    return a.kind == DrawCommand::Kind::Shape ? a.shape == b.shape : a.text->Id() == b.text->Id();
}

bool LookAlike(const DrawCommand& a, const DrawCommand& b) {
    return a.textureVersion == b.textureVersion && ArePlacedAlike(a, b);
}

/// What of `area` the covers leave in sight, in a few pieces: a pixel that an opaque layer in front of it
/// paints over need not be painted first. The largest covers come first, so that one behind everything takes
/// all before the small ones cut the rest up. With `wholeRows`, for a layer whose row depends on where it
/// starts, only covers as wide as a piece take rows out of it.
std::vector<PixelRect> Uncovered(const PixelRect& area, const std::vector<PixelRect>& covers,
                                 bool wholeRows) {
    // More only cost the time to find them.
    constexpr std::size_t kMostPieces = 16;
    std::vector<PixelRect> pieces{area};
    std::vector<PixelRect> rest;
    for (const PixelRect& cover : covers) {
        rest.clear();
        for (const PixelRect& piece : pieces) {
            // The up to four parts around `hidden` do not overlap, as `Layer::PaintOn` demands of
            // its clips. A piece of 100 by 100 at the origin, with a cover of 50 by 40 at (20,
            // 30), leaves 100 by 30 above and below, 20 by 40 on the left and 30 by 40 on the
            // right: 8000 pixels.
            const PixelRect hidden = piece.Intersection(cover);
            if (hidden.IsEmpty() || (wholeRows && hidden.width != piece.width)) {
                rest.push_back(piece);
                continue;
            }
            // Above it, below it, and to its left and its right.
            const PixelRect around[] = {
                {piece.x, piece.y, piece.width, hidden.y - piece.y},
                {piece.x, hidden.Bottom(), piece.width, piece.Bottom() - hidden.Bottom()},
                {piece.x, hidden.y, hidden.x - piece.x, hidden.height},
                {hidden.Right(), hidden.y, piece.Right() - hidden.Right(), hidden.height},
            };
            for (const PixelRect& part : around) {
                if (!part.IsEmpty()) rest.push_back(part);
            }
        }
        // Skips this cover and leaves `pieces` as they were. Some hidden pixels are then painted
        // for nothing, but the picture stays right.
        if (rest.size() > kMostPieces) continue;
        pieces.swap(rest);
        if (pieces.empty()) break;
    }
    return pieces;
}

}  // namespace

PixelRect Renderer::Draw(DrawList& list, int width, int height) {
    const std::vector<DrawCommand>& commands = list.Sorted();
    // A screen 1280 units wide on a frame of 1920 pixels is scaled by 1.5.
    const Matrix view = Matrix::Scaling(
        {static_cast<float>(width) / list.ScreenSize().x, static_cast<float>(height) / list.ScreenSize().y});

    // Stands before the early return, so that stretched pictures are also made ready while nothing
    // on the screen changes.
    layers_.KeepWhatStays(commands, view);
    PixelRect damage{0, 0, width, height};
    if (frame_.Area() != damage) {
        frame_ = Bitmap(width, height);
        PixelCache::Get().MakeRoomForFrames(frame_.ByteSize());
    } else if (view == view_ && !isBlank_) {
        // Only a frame of the same size and view that has been painted can be mended; otherwise
        // the damage stays the whole frame. `unsettled_` brings back text with borrowed pixels
        // even if its command is unchanged.
        damage = FindDamage(commands).Union(unsettled_);
    }
    if (damage.IsEmpty()) return {};

    view_ = view;
    shown_ = commands;
    isBlank_ = false;
    Repaint(damage);
    return damage;
}

void Renderer::PaintIn(Bitmap frame) {
    PixelCache::Get().MakeRoomForFrames(frame.ByteSize());
    frame_ = std::move(frame);
    // The new frame does not show `shown_`, so the next `Draw` must paint all of it.
    isBlank_ = true;
}

PixelRect Renderer::ReachOf(const DrawCommand& command, const Rect& part) const {
    // Snapping to whole pixels and smoothing spill a little.
    constexpr float spill = 3;
    // The spill is added in pixels, after the transform. The clip goes through the view alone, as
    // the command's own transform does not move it.
    return PixelRect::Covering((view_ * command.paint.transform).Bounds(part).Grown(spill))
        .Intersection(PixelRect::Nearest(view_.Bounds(command.clip)))
        .Intersection(frame_.Area());
}

PixelRect Renderer::ChangeBetween(const DrawCommand& before, const DrawCommand& now) const {
    if (!ArePlacedAlike(before, now)) return ReachOf(before, before.rect).Union(ReachOf(now, now.rect));
    if (before.textureVersion == now.textureVersion) return {};

    const Texture& texture = *now.texture;
    // `LastChange` covers one version only. After two or more steps the earlier changes are
    // unknown, so the whole picture counts as damaged; so does one with slices, whose parts do not
    // share one scale.
    const bool oneStep = texture.Version() == before.textureVersion + 1;
    if (!oneStep || now.picture.slices != Insets{}) return ReachOf(now, now.rect);
    const Matrix toRect = Matrix::Placement(
        now.rect.Position(), 0, {now.rect.width / texture.Size().x, now.rect.height / texture.Size().y});
    // With a texture drawn at twice its size, a change from 10 to 20 grows to 9 to 21 and damages
    // 18 to 42 within the rectangle.
    return ReachOf(now, toRect.Bounds(texture.LastChange().ToRect().Grown(1)));
}

PixelRect Renderer::FindDamage(const std::vector<DrawCommand>& commands) const {
    const auto [oldBegin, newBegin] =
        std::mismatch(shown_.begin(), shown_.end(), commands.begin(), commands.end(), LookAlike);
    // The search from the end stops where the one from the start did, so no command is matched
    // twice. If A B C becomes A N B C, then A matches in front and B C behind, and only N is
    // damaged.
    const auto [oldLast, newLast] =
        std::mismatch(shown_.rbegin(), std::reverse_iterator(oldBegin), commands.rbegin(),
                      std::reverse_iterator(newBegin), LookAlike);
    PixelRect damage;
    auto before = oldBegin;
    auto now = newBegin;
    for (; before != oldLast.base() && now != newLast.base(); ++before, ++now)
        damage = damage.Union(ChangeBetween(*before, *now));
    for (; before != oldLast.base(); ++before) damage = damage.Union(ReachOf(*before, before->rect));
    for (; now != newLast.base(); ++now) damage = damage.Union(ReachOf(*now, now->rect));
    return damage;
}

void Renderer::Repaint(const PixelRect& damage) {
    std::vector<std::pair<Layer, std::vector<PixelRect>>> visible;
    std::vector<PixelRect> opaque;

    layers_.BeginFrame();
    // Can be cleared because `damage` already includes the old area, so text that still borrows is
    // met again below and adds itself anew.
    unsettled_ = {};
    // Front to back, so that a hidden picture is never even decoded.
    for (auto command = shown_.rbegin(); command != shown_.rend(); ++command) {
        const PixelRect reach = ReachOf(*command, command->rect);
        const PixelRect area = reach.Intersection(damage);
        if (area.IsEmpty()) continue;
        std::vector<PixelRect> pieces = Uncovered(area, opaque, false);
        if (pieces.empty()) continue;
        Layer layer = layers_.Make(*command, view_ * command->paint.transform);
        // How a layer is painted is known only once it is made, so the pieces are cut again for
        // one that needs its rows whole.
        if (layer.method == Layer::Method::Sample) pieces = Uncovered(area, opaque, true);
        // The whole reach and not just the damaged part, since all of the text is to be drawn
        // again.
        if (layer.provisional) unsettled_ = unsettled_.Union(reach);
        if (const PixelRect cover = layer.OpaqueArea().Intersection(area); !cover.IsEmpty()) {
            const auto larger = [](const PixelRect& a, const PixelRect& b) {
                return std::int64_t{a.width} * a.height > std::int64_t{b.width} * b.height;
            };
            // Keeps the covers sorted from large to small, the order `Uncovered` relies on.
            opaque.insert(std::upper_bound(opaque.begin(), opaque.end(), cover, larger), cover);
        }
        visible.emplace_back(std::move(layer), std::move(pieces));
    }

    // The backdrop goes first, and only where no opaque layer will cover it; the layers then blend
    // over it from the back.
    for (const PixelRect& piece : Uncovered(damage, opaque, false)) frame_.Fill(piece, kBackdrop);
    for (auto entry = visible.rbegin(); entry != visible.rend(); ++entry) {
        entry->first.PaintOn(frame_, entry->second);
    }
}

}  // namespace platform
