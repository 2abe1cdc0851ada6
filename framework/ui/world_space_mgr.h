#pragma once

#include "framework/core/managers/mono_mgr.h"

namespace Astrolith {

/// Owns "[WorldSpace]", the root of the objects that the main camera shows.
class WorldSpaceMgr : public BaseMonoMgr<WorldSpaceMgr> {
public:
    /// Whoever has a mask for the world puts it here.
    Weak<SceneObject> worldMask;

    void Init() override;

    /// Moves the object below the root, keeping its local placement.
    void In(const Ref<SceneObject>& object);
    void SetWorldMaskActive(bool value);

private:
    void OnDestroyed() override;

    Weak<SceneObject> root_;
};

}  // namespace Astrolith
