/*
 * Collects the running drawables of the scene tree, sorts them back to front and adds them to a
 * draw list. Each camera draws the objects it sees and the canvases tied to it, clipped to its
 * screen area; canvases with an order of their own follow after the cameras. Embedded subtrees are
 * left out of this and drawn on request through the same gathering and sorting, placed relative to
 * their parent.
 */
#include "platform/engine/scene_drawing.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/canvas.h"
#include "platform/engine/scene.h"

namespace platform {
namespace {

/// Marks an embedded object while it is enabled.
class Embedding : public Component {};

using Drawables = std::vector<Ref<Drawable>>;

/// A canvas stands for everything below it.
void Gather(const SceneObject& object, bool skipEmbedded, Drawables& found) {
    if (!object.IsActive()) return;
    // `DrawEmbedded` passes false, because the object it starts from carries the mark itself.
    if (const auto mark = object.GetComponent<Embedding>(); skipEmbedded && mark && mark->Enabled()) return;
    if (const auto canvas = object.GetComponent<Canvas>()) {
        // A canvas that is not running still ends the walk, so nothing below it is drawn.
        if (canvas->IsRunning()) found.push_back(canvas);
        return;
    }
    for (const Ref<Component>& component : object.Components()) {
        if (const auto drawable = component.As<Drawable>(); drawable && drawable->IsRunning())
            found.push_back(drawable);
    }
    for (const Ref<SceneObject>& child : object.Children()) Gather(*child, skipEmbedded, found);
}

// The UI layer comes last, then the order counts, then falling z: with the rest equal, z 5 ranks
// as -5 and is drawn before z 2 with -2. The sort is stable, so full ties stay in tree order.
void SortBackToFront(Drawables& drawables) {
    const auto rank = [](const Ref<Drawable>& drawable) {
        return std::tuple(drawable->sortingLayer == "UI", drawable->sortingOrder,
                          -drawable->Owner()->transform.Position().z);
    };
    std::stable_sort(drawables.begin(), drawables.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

/// Where a canvas lies that is not drawn with its camera's view.
std::optional<DrawOrder> OwnOrderOf(const Canvas& canvas) {
    if (canvas.stageOrder) return DrawOrder{DrawOrder::kStage, *canvas.stageOrder};
    if (canvas.mode == CanvasMode::Overlay || !canvas.ViewingCamera()) return DrawOrder{DrawOrder::kOverlay};
    return std::nullopt;
}

void DrawView(DrawList& list, const Ref<Camera>& camera, const Drawables& drawables) {
    const Rect area = camera->ScreenRect();
    const float cameraZ = camera->Owner()->transform.Position().z;
    // Behind the stage, should the two share a depth.
    list.SetOrder({camera->depth, -1});
    list.PushClip({}, area);
    if (camera->clearFlags == ClearFlags::SolidColor)
        list.AddShape({}, area, {camera->backgroundColor.WithAlpha(1)});
    if (camera->backdrop) list.AddPicture({}, camera->backdrop, area.Fitted(camera->backdrop->Size()));

    for (const Ref<Drawable>& drawable : drawables) {
        if (const auto canvas = drawable.As<Canvas>()) {
            if (!OwnOrderOf(*canvas) && canvas->ViewingCamera() == camera) canvas->Draw(list, {});
            continue;
        }
        const Ref<SceneObject> object = drawable->Owner();
        const float distance = object->transform.Position().z - cameraZ;
        // `& 31` keeps the shift between 0 and 31. Layer 5 passes with a mask of 32, since 32 >> 5
        // is 1.
        const bool inMask = (camera->cullingMask >> (object->layer & 31) & 1) != 0;
        if (inMask && distance >= camera->nearClipPlane && distance <= camera->farClipPlane)
            drawable->Draw(list, {camera->WorldToScreen(distance)});
    }
    list.PopClip();
}

}  // namespace

void DrawScene(DrawList& list) {
    Drawables drawables;
    for (const Ref<SceneObject>& root : Scene::Get().Roots()) Gather(*root, true, drawables);
    SortBackToFront(drawables);

    for (const Ref<Camera>& camera : Camera::All()) DrawView(list, camera, drawables);
    for (const Ref<Drawable>& drawable : drawables) {
        const auto canvas = drawable.As<Canvas>();
        if (const auto order = canvas ? OwnOrderOf(*canvas) : std::nullopt) {
            list.SetOrder(*order);
            canvas->Draw(list, {});
        }
    }
}

void SetEmbedded(SceneObject& object, bool embedded) {
    // Ending the embedding disables the mark and leaves it attached, which is why `Gather` tests
    // `Enabled`.
    if (!object.IsDestroyed()) object.GetOrAddComponent<Embedding>()->SetEnabled(embedded);
}

void DrawEmbedded(DrawList& list, const Paint& paint, SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    const auto fromWorld = parent ? parent->transform.WorldMatrix().Inverse() : Matrix{};
    if (!fromWorld) return;

    Drawables drawables;
    Gather(object, false, drawables);
    SortBackToFront(drawables);
    // Takes world space into the parent's space, then scales it with y flipped: a point 1 right of
    // and 2 above the parent's origin, in the parent's own axes, becomes (100, -200).
    const Paint world = paint.Inside(Matrix::Scaling({kPixelsPerUnit, -kPixelsPerUnit}) * *fromWorld);
    for (const Ref<Drawable>& drawable : drawables) drawable->Draw(list, world);
}

}  // namespace platform
