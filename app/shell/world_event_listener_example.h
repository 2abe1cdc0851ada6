#pragma once

#include <vector>

#include "app/prelude.h"
#include "platform/engine/camera.h"
#include "platform/engine/world_pointer.h"

namespace ProjectApp {

/// Shows how to use the world listeners: its targets log clicks and hovering, and can be dragged about.
class WorldEventListenerExample : public Component {
public:
    WorldEventListenerExample(Weak<Camera> camera, std::vector<Weak<SceneObject>> targetObjs)
        : camera(std::move(camera)), targetObjs(std::move(targetObjs)) {}

protected:
    void OnAttached() override;

private:
    void Listen(const Ref<SceneObject>& target);
    void OnDrag(const PointerData& data) const;

    Weak<Camera> camera;
    std::vector<Weak<SceneObject>> targetObjs;
};

}  // namespace ProjectApp
