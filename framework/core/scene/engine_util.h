#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/prelude.h"
#include "platform/engine/scene_object.h"

namespace platform {
class ObjectTemplate;
}

namespace Astrolith {

/// Creating, finding and destroying scene objects.
struct EngineUtil {
    /// A new copy at the top level of the scene.
    static Ref<SceneObject> Instantiate(const Ref<ObjectTemplate>& objectTemplate);
    /// A new root object that outlives a change of scene.
    static Ref<SceneObject> CreatePersistent(std::string name);
    static void SetDontDestroyOnLoad(const Ref<SceneObject>& object) { object->persistent = true; }
    static void SetDontDestroyOnLoad(const Ref<Component>& component) {
        component->Owner()->persistent = true;
    }

    /// Neither empty nor destroyed.
    static bool IsAlive(const Ref<Object>& object) { return object && !object->IsDestroyed(); }
    /// These do nothing for what is not alive. The delay is seconds of game time.
    static void Destroy(const Ref<SceneObject>& object, float delay = 0);
    static void Destroy(const Ref<Component>& component, float delay = 0);

    template <class T>
    static Ref<T> GetComponentOrAdd(const Ref<SceneObject>& object) {
        return object->GetOrAddComponent<T>();
    }
    template <class T>
    static Ref<T> GetComponentOrAdd(const Ref<Component>& component) {
        return GetComponentOrAdd<T>(component->Owner());
    }

    /// The object itself or the first descendant of that name, depth first, active or not.
    static Ref<SceneObject> RecursionFind(const Ref<SceneObject>& object, std::string_view name);
    /// Appends the objects that have one of the names. It stops descending while `found` is as long as
    /// `names`.
    static void RecursionFindTransforms(const std::vector<std::string>& names, const Ref<SceneObject>& object,
                                        std::vector<Ref<SceneObject>>& found);
    static bool CompareTag(const Ref<SceneObject>& object, std::string_view tag) {
        return object->tag == tag;
    }

    /// For every renderer on the object and its active descendants.
    static void SetSortingOrder(const Ref<SceneObject>& object, int sortingOrder);
    /// Nothing: the one renderer finds every shader by name, wherever its object came from.
    template <class T>
    static void AddFixABShader(const T& /*object*/) {}
};

}  // namespace Astrolith
