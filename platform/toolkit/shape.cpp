/*
 * Draws an optional rounded rectangle and, on top of it, the one scene object that the shape owns.
 */
#include "platform/toolkit/shape.h"

#include "platform/engine/draw_list.h"
#include "platform/engine/scene_drawing.h"
#include "platform/engine/scene_object.h"

namespace platform {

void Shape::DrawRect(Vec2 size, float newLineWidth, Color newLineColor, Color newFill) {
    SetSize(size);
    lineWidth = newLineWidth;
    lineColor = newLineColor;
    fill = newFill;
}

void Shape::Wrap(const Ref<SceneObject>& object) {
    // Wrapping the held object again must do nothing, or it would be destroyed and then kept.
    if (object == wrapped_) return;
    if (wrapped_) wrapped_->Destroy();
    wrapped_ = object;
    if (wrapped_) SetEmbedded(*wrapped_, true);
}

void Shape::DrawContent(DrawList& list, const Paint& paint) {
    if (fill.a > 0 || lineWidth > 0) {
        list.AddShape(paint, Bounds(),
                      {.fill = fill, .corners = {radius}, .lineWidth = lineWidth, .line = lineColor});
    }
    // The object may have been destroyed elsewhere while it is still held here. Half the size puts
    // it at the centre: (100, 50) in a shape of 200 by 100.
    if (wrapped_ && !wrapped_->IsDestroyed()) {
        DrawEmbedded(list, paint.Inside(Matrix::Translation(Size() / 2)), *wrapped_);
    }
}

}  // namespace platform
