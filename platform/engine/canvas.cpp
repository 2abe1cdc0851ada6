/*
 * Lays out and draws trees of interface elements in front of a camera, or over the whole screen
 * when there is none. A canvas first fits its own position, scale and size to the viewed area,
 * then lets the layouts below it follow their anchors, and only then draws. Layout sizes are
 * computed on demand from the parents' sizes, so positions and rectangles are current only after
 * the canvas has been arranged.
 */
#include "platform/engine/canvas.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/object_template.h"
#include "platform/engine/screen.h"

namespace platform {
namespace {

TextAlign AlignNamed(const std::string& name) {
    if (name == "left") return TextAlign::Left;
    if (name == "center") return TextAlign::Center;
    if (name == "right") return TextAlign::Right;
    throw std::runtime_error("\"align\" is left, center or right, not " + name);
}

}  // namespace

Vec2 RectLayout::Size() const {
    // With equal anchors the parent has no influence. Otherwise `size` is added to the span
    // between them: in a parent 800 wide, anchors 0 and 1 with a size of -20 give 780.
    const Ref<RectLayout> parent = anchorMin == anchorMax ? nullptr : ParentLayout();
    return parent ? size + parent->Size() * (anchorMax - anchorMin) : size;
}

Rect RectLayout::ScreenRect() const {
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        if (const Ref<Canvas> canvas = object->GetComponent<Canvas>()) {
            // Arranging moves and scales the canvas and shifts its layouts, so it has to come
            // before the world matrix is read. The nearest canvas upwards counts; without one the
            // result is an empty rectangle.
            const Matrix toScreen = canvas->Arrange();
            return (toScreen * Owner()->transform.WorldMatrix()).Bounds(Rect::At(-Size() * pivot, Size()));
        }
    }
    return {};
}

void RectLayout::FollowAnchors() {
    const Ref<RectLayout> parent = ParentLayout();
    const Vec2 point =
        parent ? parent->Size() * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) : Vec2{};
    // Only the change since the last call is added, which keeps any offset that the object was
    // given and makes repeated calls harmless. With anchors at 1 and a parent pivot of 0.5, a
    // parent growing from 800 to 1000 moves the point from 400 to 500, and the object by 100.
    Owner()->transform.localPosition += Vec3::From(point - anchorPoint_);
    anchorPoint_ = point;
}

void RectLayout::ReadTemplate(const TemplateFields& fields) {
    // The shorthand sets both corners; the separate fields are read after it so that they win.
    fields.Read("anchor", anchorMin);
    fields.Read("anchor", anchorMax);
    fields.Read("anchorMin", anchorMin);
    fields.Read("anchorMax", anchorMax);
    fields.Read("pivot", pivot);
    fields.Read("size", size);
}

Ref<RectLayout> RectLayout::ParentLayout() const {
    const Ref<SceneObject> parent = Owner()->Parent();
    return parent ? parent->GetComponent<RectLayout>() : nullptr;
}

float CanvasScaler::ScaleFactor() const {
    // Written as a negation so that NaN, too, gives a factor of 1.
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0)) return 1;
    // A weighted geometric mean: 0 follows the width alone, 1 the height alone. A 1600x900 screen
    // with an 800x600 reference and a match of 0.5 gives the root of 2 * 1.5, about 1.73.
    return std::pow(Screen::Size().x / referenceResolution.x, 1 - matchWidthOrHeight) *
           std::pow(Screen::Size().y / referenceResolution.y, matchWidthOrHeight);
}

void CanvasScaler::ReadTemplate(const TemplateFields& fields) {
    fields.Read("referenceResolution", referenceResolution);
    fields.Read("matchWidthOrHeight", matchWidthOrHeight);
}

Matrix Canvas::Arrange() {
    const Ref<SceneObject> object = Owner();
    const Ref<Camera> camera = ViewingCamera();
    const Rect area = camera ? camera->ScreenRect() : Rect::At({}, Screen::Size());
    const Matrix toScreen = camera ? camera->WorldToScreen(planeDistance)
                                   : Matrix::Placement(area.Center(), 0, {kPixelsPerUnit, -kPixelsPerUnit});
    const Ref<CanvasScaler> scaler = object->GetComponent<CanvasScaler>();
    const float factor = scaler ? scaler->ScaleFactor() : 1;

    const Vec3 eye = camera ? camera->Owner()->transform.Position() : Vec3{};
    object->transform.SetPosition(eye + Vec3{0, 0, planeDistance});
    // Makes one canvas unit cover `factor` pixels: at a factor of 2 and 100 pixels per world unit
    // the scale is 0.02.
    object->transform.SetScale(Vec3::All(factor / toScreen.AxisLengths().y));
    // Must be set before the loop, since the children's anchors are resolved against it. The order
    // within the loop is free, because sizes and pivots do not depend on positions.
    object->GetOrAddComponent<RectLayout>()->size = area.Size() / factor;
    for (const Ref<SceneObject>& child : object->Children()) {
        for (const Ref<RectLayout>& layout : child->ComponentsInTree<RectLayout>()) layout->FollowAnchors();
    }
    return toScreen;
}

Ref<Camera> Canvas::ViewingCamera() const {
    return worldCamera ? worldCamera.Lock() : Camera::Main();
}

void Canvas::Draw(DrawList& list, const Paint& world) {
    Paint paint = world;
    // The canvas brings its own way to the screen, so only the transform of the incoming paint is
    // replaced.
    paint.transform = Arrange();
    for (const Ref<Drawable>& drawable : Owner()->ComponentsInTree<Drawable>()) {
        // A canvas is a Drawable itself; drawing one met in its own tree would recurse without
        // end.
        if (drawable->IsRunning() && !drawable.As<Canvas>()) drawable->Draw(list, paint);
    }
}

void Canvas::ReadTemplate(const TemplateFields& fields) {
    Drawable::ReadTemplate(fields);
    if (fields.Has("planeDistance")) mode = CanvasMode::Camera;
    fields.Read("planeDistance", planeDistance);
    // The optional gets a value only when the field is there, so an absent one stays distinct from
    // any given order.
    if (fields.Has("stageOrder")) fields.Read("stageOrder", stageOrder.emplace());
}

Ref<RectLayout> CanvasNode::Layout() const {
    // Adds the layout when it is missing, so even measuring or drawing a node can change its
    // object.
    return Owner()->GetOrAddComponent<RectLayout>();
}

void CanvasNode::ReadTemplate(const TemplateFields& fields) {
    fields.Read("color", color);
}

Rect CanvasNode::LocalRect() const {
    const Ref<RectLayout> layout = Layout();
    return RectAroundPivot(layout->Size(), layout->pivot);
}

void CanvasPicture::Draw(DrawList& list, const Paint& world) {
    const Paint paint = LocalPaint(world, color);
    const Rect rect = LocalRect();
    // Without a sprite the rectangle is filled as a plain shape, which keeps the rounded corners.
    if (sprite)
        list.AddPicture(paint, sprite->texture, preserveAspect ? rect.Fitted(sprite->texture->Size()) : rect,
                        style);
    else
        list.AddShape(paint, rect, {.corners = style.corners});
}

void CanvasPicture::ReadTemplate(const TemplateFields& fields) {
    CanvasNode::ReadTemplate(fields);
    fields.ReadAsset("sprite", sprite);
    fields.Read("preserveAspect", preserveAspect);
    fields.Read("cornerRadius", style.corners.radius);
    Vec2 border;
    fields.Read("border", border);
    // The two numbers serve four sides: x for the first and third, y for the second and fourth.
    style.slices = {border.x, border.y, border.x, border.y};
}

void CanvasRawPicture::Draw(DrawList& list, const Paint& world) {
    list.AddPicture(LocalPaint(world, color), texture, LocalRect());
}

void CanvasRawPicture::ReadTemplate(const TemplateFields& fields) {
    CanvasNode::ReadTemplate(fields);
    fields.ReadAsset("texture", texture);
}

void CanvasText::Draw(DrawList& list, const Paint& world) {
    const Rect rect = LocalRect();
    Source source{text, style, rect.Size()};
    // The layout is made opaque and the alpha is applied when it is drawn, so a fading text keeps
    // its layout. A change of text, style, colour or box makes a new one.
    source.style.color = color.WithAlpha(1);
    if (!layout_ || source != laidOut_) {
        layout_ = Make<TextLayout>(source.text, source.style, source.box);
        laidOut_ = std::move(source);
    }
    list.AddText(LocalPaint(world, Color::White().WithAlpha(color.a)), layout_, rect.Position());
}

void CanvasText::ReadTemplate(const TemplateFields& fields) {
    CanvasNode::ReadTemplate(fields);
    fields.Read("text", text);
    fields.Read("font", style.font);
    fields.Read("fontSize", style.size);
    fields.Read("outline", style.outline);
    fields.Read("outlineColor", style.outlineColor);
    fields.Read("shadowOffset", style.shadowOffset);
    fields.Read("shadowColor", style.shadowColor);
    fields.Read("wrap", style.wrap);
    fields.Read("shrink", style.shrink);
    // Read through a name, so a template without the field centres the text, and an unknown name
    // throws.
    std::string align = "center";
    fields.Read("align", align);
    style.align = AlignNamed(align);
}

}  // namespace platform
