#pragma once

#include <optional>
#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/drawable.h"
#include "platform/engine/font.h"

namespace platform {

/// Gives an object on a canvas a rectangle, in canvas units with y up. Anchors and pivot are fractions, from
/// (0, 0) at the bottom left of the parent's rectangle, or of its own, to (1, 1).
class RectLayout : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// Added to the space between the anchors; with both anchors in one place it is the size.
    Vec2 size{100, 100};

    Vec2 Size() const;
    /// Where it is drawn, in screen pixels from the top left; empty when it is on no canvas.
    Rect ScreenRect() const;

    /// Moves the object along with its anchors. The canvas does this before it draws.
    void FollowAnchors();
    void ReadTemplate(const TemplateFields& fields) override;

private:
    Ref<RectLayout> ParentLayout() const;

    /// Where the anchors lay in the parent when the object last followed them.
    Vec2 anchorPoint_;
};

/// On a canvas's object: the canvas's units are the pixels of a screen of the reference resolution.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{720, 1280};
    /// 0 keeps the reference's width, 1 its height.
    float matchWidthOrHeight = 0;

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    void ReadTemplate(const TemplateFields& fields) override;
};

enum class CanvasMode { Overlay, Camera };

/// Spreads its object over the screen, origin at the centre, and draws every drawable below it in the order
/// of the tree. The object stands in front of the camera, so world positions mean the same on it as off it.
class Canvas : public Drawable {
public:
    /// An overlay lies above the stage. The other kind is drawn with the rest of what its camera sees.
    CanvasMode mode = CanvasMode::Overlay;
    /// The main camera while this is empty.
    Weak<Camera> worldCamera;
    float planeDistance = 10;
    /// When set, and whatever the mode, the canvas lies among the stage's windows at this sorting order:
    /// 0.5 is above the window of order 0 and below that of order 1.
    std::optional<float> stageOrder;

    /// Places the canvas and its rectangles for the screen and the camera as they are now, and returns the
    /// transform from the world to the screen.
    Matrix Arrange();
    Ref<Camera> ViewingCamera() const;

    void Draw(DrawList& list, const Paint& world) override;
    void ReadTemplate(const TemplateFields& fields) override;

protected:
    void OnAttached() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }
};

/// Base of what fills its object's `RectLayout`.
class CanvasNode : public Drawable {
public:
    Color color = Color::White();

    /// Added to the object when it has none.
    Ref<RectLayout> Layout() const;
    void ReadTemplate(const TemplateFields& fields) override;

protected:
    void OnAttached() override { Layout(); }
    /// In the coordinates of `LocalPaint`.
    Rect LocalRect() const;
};

/// A sprite, or without one a plain fill.
class CanvasPicture : public CanvasNode {
public:
    Ref<Sprite> sprite;
    PictureStyle style;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool preserveAspect = false;

    void Draw(DrawList& list, const Paint& world) override;
    void ReadTemplate(const TemplateFields& fields) override;
};

/// A bare texture, such as one that is written to.
class CanvasRawPicture : public CanvasNode {
public:
    Ref<Texture> texture;

    void Draw(DrawList& list, const Paint& world) override;
    void ReadTemplate(const TemplateFields& fields) override;
};

/// Plain text; `color` colours the letters.
class CanvasText : public CanvasNode {
public:
    std::string text;
    TextStyle style{.align = TextAlign::Center, .verticalAlign = TextVerticalAlign::Middle};

    void Draw(DrawList& list, const Paint& world) override;
    void ReadTemplate(const TemplateFields& fields) override;

private:
    struct Source {
        std::string text;
        TextStyle style;
        Vec2 box;
        bool operator==(const Source&) const = default;
    };

    Source laidOut_;
    Ref<TextLayout> layout_;
};

}  // namespace platform
