#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "platform/engine/scene_object.h"

namespace Astrolith {

struct SceneObjectExtend {
    static void SetParent(const Ref<SceneObject>& object, const Ref<SceneObject>& parent,
                          bool keepWorldPosition = false);
    /// For the object and its active descendants. An unknown name is logged and changes nothing.
    static void SetLayer(const Ref<SceneObject>& object, std::string_view layerName);
    /// At the end of the frame.
    static void DestroyAllChild(const Ref<SceneObject>& object);

    /// The object's T, added when it has none.
    template <class T>
    static Ref<T> GetSoleComponent(const Ref<SceneObject>& object) {
        return object->GetOrAddComponent<T>();
    }
};

/// Setters that hand the object on: `Show(Layer(Name(object, "Coin"), "UI"))`.
struct SceneObjectChainExtend {
    static Ref<SceneObject> Show(Ref<SceneObject> object);
    static Ref<SceneObject> Hide(Ref<SceneObject> object);
    static Ref<SceneObject> Name(Ref<SceneObject> object, std::string name);
    /// These three also reach the active descendants.
    static Ref<SceneObject> Layer(Ref<SceneObject> object, std::string_view layerName);
    static Ref<SceneObject> SortingLayerName(Ref<SceneObject> object, const std::string& name);
    static Ref<SceneObject> SortingOrder(Ref<SceneObject> object, int order);
    /// Ends the chain with an empty result. The delay is seconds of game time.
    static Ref<SceneObject> DestroySelf(const Ref<SceneObject>& object, float delay = 0);
};

/// Setters for the placement of a component's object that hand the component on.
struct ComponentChainExtend {
    template <class T>
    static Ref<T> Position(Ref<T> component, Vec3 position) {
        component->Owner()->transform.SetPosition(position);
        return component;
    }
    template <class T>
    static Ref<T> LocalPosition(Ref<T> component, Vec3 position) {
        component->Owner()->transform.localPosition = position;
        return component;
    }
    template <class T>
    static Ref<T> LocalScale(Ref<T> component, Vec3 scale) {
        component->Owner()->transform.localScale = scale;
        return component;
    }
    template <class T>
    static Ref<T> LocalScale(Ref<T> component, float scale) {
        return LocalScale(component, Vec3::All(scale));
    }
    template <class T>
    static Ref<T> Rotation(Ref<T> component, Quaternion rotation) {
        component->Owner()->transform.SetRotation(rotation);
        return component;
    }
    template <class T>
    static Ref<T> LocalRotation(Ref<T> component, Quaternion rotation) {
        component->Owner()->transform.SetLocalRotation(rotation);
        return component;
    }
    template <class T>
    static Ref<T> DOSetPositionAndRotation(Ref<T> component, Vec3 position, Quaternion rotation) {
        return Rotation(Position(component, position), rotation);
    }
    template <class T>
    static Ref<T> DOSetParent(Ref<T> component, const Ref<SceneObject>& parent, bool keepWorldPosition) {
        component->Owner()->SetParent(parent, keepWorldPosition);
        return component;
    }
    template <class T>
    static Ref<T> DOSetSiblingIndex(Ref<T> component, int index) {
        component->Owner()->SetSiblingIndex(index);
        return component;
    }
    template <class T>
    static Ref<T> DOSetAsFirstSibling(Ref<T> component) {
        return DOSetSiblingIndex(component, 0);
    }
    template <class T>
    static Ref<T> DOSetAsLastSibling(Ref<T> component) {
        return DOSetSiblingIndex(component, std::numeric_limits<int>::max());
    }
};

}  // namespace Astrolith
