/*
 * Collects one frame's pictures, shapes and texts as commands and hands them out from back to
 * front. The public adding methods end in one private `Add`, which drops what cannot be seen and
 * stamps the rest with the order and clip in force at that moment. `SetOrder` and `PushClip` must
 * therefore come before the things they govern.
 */
#include "platform/engine/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/font.h"
#include "platform/engine/texture.h"

namespace platform {

DrawList::DrawList(Vec2 screenSize) {
    Reset(screenSize);
}

void DrawList::Reset(Vec2 screenSize) {
    screenSize_ = screenSize;
    order_ = {};
    // The screen is the bottom clip and `PopClip` leaves it there, so `clips_.back()` exists even
    // after one pop too many.
    clips_.assign(1, Rect::At({}, screenSize));
    commands_.clear();
}

void DrawList::PushClip(const Matrix& transform, const Rect& rect) {
    clips_.push_back(clips_.back().Intersection(transform.Bounds(rect)));
}

void DrawList::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

bool DrawList::IsVisible(const Matrix& transform, const Rect& rect) const {
    const Rect bounds = transform.Bounds(rect);
    // An infinite or NaN edge makes the sum non-finite, so a degenerate transform counts as
    // invisible.
    return std::isfinite(bounds.Right() + bounds.Bottom()) && !clips_.back().Intersection(bounds).IsEmpty();
}

void DrawList::AddPicture(const Paint& paint, const Ref<Texture>& texture, const Rect& rect,
                          const PictureStyle& style) {
    DrawCommand* command = texture ? Add(DrawCommand::Kind::Picture, paint, rect) : nullptr;
    if (!command) return;
    command->texture = texture;
    command->textureVersion = texture->Version();
    command->picture = {.slices = style.slices, .corners = style.corners};
    if (style.flipX || style.flipY) {
        const Vec2 mirror{style.flipX ? -1.0f : 1.0f, style.flipY ? -1.0f : 1.0f};
        // Mirrors `rect` onto itself. With x from 10 to 30 the centre is 20 and the offset 20 -
        // (-20) = 40, so 10 lands on 30. An axis that is not flipped gets offset 0.
        command->paint.transform =
            paint.transform * Matrix::Placement(rect.Center() - rect.Center() * mirror, 0, mirror);
    }
}

void DrawList::AddShape(const Paint& paint, const Rect& rect, const ShapeStyle& style) {
    if (style.fill.a <= 0 && style.lineWidth <= 0) return;
    if (DrawCommand* command = Add(DrawCommand::Kind::Shape, paint, rect)) command->shape = style;
}

void DrawList::AddText(const Paint& paint, const Ref<TextLayout>& text, Vec2 position) {
    if (!text) return;
    const Paint placed = paint.Inside(Matrix::Translation(position));
    if (DrawCommand* command = Add(DrawCommand::Kind::Text, placed, text->InkBounds())) command->text = text;
}

const std::vector<DrawCommand>& DrawList::Sorted() {
    const auto isBehind = [](const DrawCommand& a, const DrawCommand& b) {
        return a.order.depth != b.order.depth ? a.order.depth < b.order.depth : a.order.order < b.order.order;
    };
    // The sort is stable because equal depth and order must keep the order of adding.
    if (!std::is_sorted(commands_.begin(), commands_.end(), isBehind))
        std::stable_sort(commands_.begin(), commands_.end(), isBehind);
    return commands_;
}

DrawCommand* DrawList::Add(DrawCommand::Kind kind, const Paint& paint, const Rect& rect) {
    // The negated comparison drops a NaN alpha too.
    if (!(paint.tint.a > 0) || rect.IsEmpty() || !IsVisible(paint.transform, rect)) return nullptr;
    commands_.push_back({.kind = kind, .order = order_, .paint = paint, .rect = rect, .clip = clips_.back()});
    // Good only until the next `Add`, which may move the vector's storage.
    return &commands_.back();
}

}  // namespace platform
