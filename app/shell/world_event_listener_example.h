#pragma once

#include <vector>

#include "app/prelude.h"
#include "framework/core/gameplay/entities.h"
#include "framework/core/managers/mono_mgr.h"
#include "platform/engine/camera.h"
#include "platform/engine/world_pointer.h"

// Examples to copy; the game itself creates none of them.

namespace Astrolith {

/// An empty manager on a scene object, to copy for a feature's own.
class TestMgr : public BaseMonoMgr<TestMgr> {};

}  // namespace Astrolith

namespace ProjectApp {

/// An empty part of an entity on a scene object, to copy for a feature's own.
class MonoComponent : public BaseMonoComponent {};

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
