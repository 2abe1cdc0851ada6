/*
 * Ties the names by which templates ask for components to the classes that implement them.
 */
#include "framework/ui/world/world_components.h"

#include "framework/ui/world/effect_components.h"
#include "framework/ui/world/sorting_components.h"
#include "platform/engine/object_template.h"

namespace Astrolith {

void RegisterWorldComponents() {
    ComponentTypes& types = ComponentTypes::Get();
    // Templates depend on the strings, not on the class names: a class can be renamed, but a
    // changed string breaks the templates that use it.
    types.Register<AstrolithPlugin::DebugDrawLine>("DebugDrawLine");
    types.Register<AstrolithPlugin::DebugDrawSphere>("DebugDrawSphere");
    types.Register<AstrolithPlugin::EffectTask>("EffectTask");
    types.Register<AstrolithPlugin::MPBFillColor>("MPBFillColor");
    types.Register<AstrolithPlugin::PosSortingOrder2D>("PosSortingOrder2D");
    types.Register<Rotate>("Rotate");
    types.Register<ShakePosition>("ShakePosition");
    types.Register<Tan30SortingOrder2D>("Tan30SortingOrder2D");
}

}  // namespace Astrolith
