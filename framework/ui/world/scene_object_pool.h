#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"
#include "platform/base/ordered_map.h"
#include "platform/engine/scene_object.h"

namespace platform {
class ObjectTemplate;
}

namespace Astrolith {

/// Reuses the instances of one template. An instance is free while it is inactive.
class SceneObjectPool {
public:
    /// Any root may be empty. A template is an asset and has no place in the scene, so `templateRoot` names
    /// the parent that it stands for: instances go there when there is no `getRoot`.
    SceneObjectPool(Ref<ObjectTemplate> objectTemplate, Weak<SceneObject> releaseRoot,
                    Weak<SceneObject> getRoot, Weak<SceneObject> templateRoot = {});

    /// The oldest free instance, or a new one.
    Ref<SceneObject> Get();
    /// Ignores what is not this pool's.
    void Release(const Ref<SceneObject>& object);
    bool Contains(const Ref<SceneObject>& object) const;
    void ReleaseAll();

    /// These destroy instances.
    void ClearNotActive();
    void Clear();
    void Dispose();

private:
    /// Oldest first.
    std::vector<Ref<SceneObject>> m_objects;
    Ref<ObjectTemplate> m_template;
    Weak<SceneObject> m_templateRoot;
    Weak<SceneObject> m_releaseRoot;
    Weak<SceneObject> m_getRoot;
};

/// One pool for each template name.
class SceneObjectsPool {
public:
    /// For the pools that are made from now on.
    void InitRoot(Weak<SceneObject> releaseRoot, Weak<SceneObject> getRoot);

    Ref<SceneObject> Get(const Ref<ObjectTemplate>& objectTemplate);
    void Release(const Ref<SceneObject>& object);
    void ReleaseAll();

    void ClearPool(const Ref<ObjectTemplate>& objectTemplate);
    void Clear();
    void Dispose() { Clear(); }

private:
    Weak<SceneObject> m_releaseRoot;
    Weak<SceneObject> m_getRoot;
    OrderedMap<std::string, Ref<SceneObjectPool>> m_pools;
};

struct UIToolkitHelper {
    /// Whether the pointer is over a widget, so that the world should ignore it.
    static bool IsPointerOnUI();
};

}  // namespace Astrolith
