#pragma once

#include "platform/engine/draw_list.h"

namespace platform {

class SceneObject;

/// Adds what the cameras see, and every canvas.
void DrawScene(DrawList& list);

/// While an object is embedded, cameras leave it and its descendants to whoever embeds it.
void SetEmbedded(SceneObject& object, bool embedded);
/// Adds the sprites, particles and skeletons of an embedded object at the list's current order. The origin
/// of the object's parent lies at the origin of `paint`, and one world unit is 100 of its units.
void DrawEmbedded(DrawList& list, const Paint& paint, SceneObject& object);

}  // namespace platform
