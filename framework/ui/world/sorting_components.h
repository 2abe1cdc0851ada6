#pragma once

#include "framework/prelude.h"
#include "platform/engine/drawable.h"

namespace Astrolith {

/// Measures its object's sprite, for sorting by where things stand on the floor. Lengths are world units.
class FloorMeasure : public Component {
public:
    void ReadTemplate(const TemplateFields& fields) override;

protected:
    void OnFirstFrame() override;

    Weak<SpriteRenderer> spriteRenderer;
    /// Of the floor line above the sprite's lower edge.
    float m_floorHeight = 0;
    float m_spriteHalfWidth = 0;
    float m_spriteHalfHeight = 0;
};

class Tan30SortingOrder2D : public FloorMeasure {
public:
    /// Adds the floor line, for a tool that shows the scene's markers. `world` leads from world units to the
    /// screen.
    void DrawMarkers(DrawList& list, const Paint& world) const;
};

}  // namespace Astrolith

namespace AstrolithPlugin {

struct SortingLayerConst {
    static constexpr const char* Default = "Default";
    static constexpr const char* UI = "UI";
};

/// Markers that an editor draws as a line and as a sphere. They do nothing in the game.
class DebugDrawLine : public platform::Component {};
class DebugDrawSphere : public platform::Component {};

class PosSortingOrder2D : public Astrolith::FloorMeasure {
public:
    static constexpr int BasicsSortingNumer = 100;

    void ClearFloorHeight();
    void DebugSortingOrder() const;
};

}  // namespace AstrolithPlugin
