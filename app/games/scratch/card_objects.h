#pragma once

#include <string>
#include <vector>

#include "app/prelude.h"
#include "platform/engine/scene_object.h"

/// The scene objects that both kinds of scratch card are made of. A missing template throws.
namespace ProjectApp {

/// A card's canvas in front of the main camera, with screen pixels for units. Its child "container" is laid
/// out in design pixels and scaled like the widgets, so the card fits every screen.
Ref<SceneObject> CreateCardObject(const std::string& templatePath);
/// Takes the card off the screen at once; nothing happens when there is none.
void DestroyCardObject(const Ref<SceneObject>& card);

/// Rings around winning cells, unseen until they are shown.
class RedCircleList {
public:
    void AddTo(const Ref<SceneObject>& cell);
    /// After `delay` seconds they all grow to that scale in half a second.
    void Show(float scale, float delay = 0) const;

private:
    std::vector<Weak<SceneObject>> circles_;
};

}  // namespace ProjectApp
