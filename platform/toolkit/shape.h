#pragma once

#include "platform/toolkit/widget.h"

namespace platform {

class SceneObject;

/// A filled rectangle, an unseen click area, or the place where a scene object shows among the widgets.
class Shape : public Widget {
public:
    Color fill = Color::Clear();
    Color lineColor = Color::Black();
    float lineWidth = 0;
    /// Of the corners.
    float radius = 0;

    void DrawRect(Vec2 size, float newLineWidth, Color newLineColor, Color newFill);

    /// Shows the object's sprites, particles and skeletons around the shape's centre, 100 design pixels to a
    /// world unit. The shape owns the object: it is destroyed when it is replaced or the shape is disposed.
    void Wrap(const Ref<SceneObject>& object);
    const Ref<SceneObject>& Wrapped() const { return wrapped_; }

protected:
    Touch TouchRole() const override { return fill.a > 0 ? Touch::Solid : Touch::Through; }
    void DrawContent(DrawList& list, const Paint& paint) override;
    void OnDisposed() override { Wrap(nullptr); }

private:
    Ref<SceneObject> wrapped_;
};

}  // namespace platform
