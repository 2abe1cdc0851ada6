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
    if (a.kind == DrawCommand::Kind::Picture)
        return a.texture->Id() == b.texture->Id() && a.picture == b.picture;
    return a.kind == DrawCommand::Kind::Shape ? a.shape == b.shape : a.text->Id() == b.text->Id();
}

bool LookAlike(const DrawCommand& a, const DrawCommand& b) {
    return a.textureVersion == b.textureVersion && ArePlacedAlike(a, b);
}

}  // namespace

PixelRect Renderer::Draw(DrawList& list, int width, int height) {
    const std::vector<DrawCommand>& commands = list.Sorted();
    const Matrix view = Matrix::Scaling(
        {static_cast<float>(width) / list.ScreenSize().x, static_cast<float>(height) / list.ScreenSize().y});

    PixelRect damage{0, 0, width, height};
    if (frame_.Area() != damage) {
        frame_ = Bitmap(width, height);
        PixelCache::Get().MakeRoomForFrames(frame_.ByteSize());
    } else if (view == view_) {
        damage = FindDamage(commands).Union(unsettled_);
    }
    if (damage.IsEmpty()) return {};

    view_ = view;
    shown_ = commands;
    Repaint(damage);
    return damage;
}

PixelRect Renderer::ReachOf(const DrawCommand& command, const Rect& part) const {
    // Snapping to whole pixels and smoothing spill a little.
    constexpr float spill = 3;
    return PixelRect::Covering((view_ * command.paint.transform).Bounds(part).Grown(spill))
        .Intersection(PixelRect::Nearest(view_.Bounds(command.clip)))
        .Intersection(frame_.Area());
}

PixelRect Renderer::ChangeBetween(const DrawCommand& before, const DrawCommand& now) const {
    if (!ArePlacedAlike(before, now)) return ReachOf(before, before.rect).Union(ReachOf(now, now.rect));
    if (before.textureVersion == now.textureVersion) return {};

    const Texture& texture = *now.texture;
    const bool oneStep = texture.Version() == before.textureVersion + 1;
    if (!oneStep || now.picture.slices != Insets{}) return ReachOf(now, now.rect);
    const Matrix toRect = Matrix::Placement(
        now.rect.Position(), 0, {now.rect.width / texture.Size().x, now.rect.height / texture.Size().y});
    return ReachOf(now, toRect.Bounds(texture.LastChange().ToRect().Grown(1)));
}

PixelRect Renderer::FindDamage(const std::vector<DrawCommand>& commands) const {
    const auto [oldBegin, newBegin] =
        std::mismatch(shown_.begin(), shown_.end(), commands.begin(), commands.end(), LookAlike);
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
    std::vector<std::pair<Layer, PixelRect>> visible;
    std::vector<PixelRect> opaque;
    const auto isHidden = [&opaque](const PixelRect& area) {
        return std::any_of(opaque.begin(), opaque.end(),
                           [&](const PixelRect& cover) { return cover.Contains(area); });
    };

    layers_.BeginFrame();
    unsettled_ = {};
    // Front to back, so that a hidden picture is never even decoded.
    for (auto command = shown_.rbegin(); command != shown_.rend(); ++command) {
        const PixelRect reach = ReachOf(*command, command->rect);
        const PixelRect area = reach.Intersection(damage);
        if (area.IsEmpty() || isHidden(area)) continue;
        Layer layer = layers_.Make(*command, view_ * command->paint.transform);
        if (layer.provisional) unsettled_ = unsettled_.Union(reach);
        if (const PixelRect cover = layer.OpaqueArea().Intersection(area); !cover.IsEmpty())
            opaque.push_back(cover);
        visible.emplace_back(std::move(layer), area);
    }

    if (!isHidden(damage)) frame_.Fill(damage, kBackdrop);
    for (auto entry = visible.rbegin(); entry != visible.rend(); ++entry)
        entry->first.PaintOn(frame_, entry->second);
}

}  // namespace platform
