/*
 * Changes scene objects, singly or through chained setters that return the object they were given,
 * so calls can be nested. The chain methods hold little logic: layers go through SetLayer, sorting
 * order and delayed destruction through EngineUtil. The object is dereferenced without a null
 * check in the setters here.
 */
#include "framework/core/scene/scene_object_extend.h"

#include "framework/core/log/log_util.h"
#include "framework/core/scene/engine_util.h"
#include "platform/engine/drawable.h"

namespace Astrolith {

void SceneObjectExtend::SetParent(const Ref<SceneObject>& object, const Ref<SceneObject>& parent,
                                  bool keepWorldPosition) {
    object->SetParent(parent, keepWorldPosition);
}

void SceneObjectExtend::SetLayer(const Ref<SceneObject>& object, std::string_view layerName) {
    const int layer = Layers::Find(layerName);
    // A negative index means that the name is unknown. Returning before the loop keeps the tree
    // from being changed in part.
    if (layer < 0) {
        LogUtil::LogErrorFormat("[SceneObjectExtend]No Have This Layer {0}", layerName);
        return;
    }
    for (const Ref<SceneObject>& member : object->Tree()) member->layer = layer;
}

void SceneObjectExtend::DestroyAllChild(const Ref<SceneObject>& object) {
    for (const Ref<SceneObject>& child : object->Children()) child->Destroy();
}

Ref<SceneObject> SceneObjectChainExtend::Show(Ref<SceneObject> object) {
    object->SetActive(true);
    return object;
}

Ref<SceneObject> SceneObjectChainExtend::Hide(Ref<SceneObject> object) {
    object->SetActive(false);
    return object;
}

Ref<SceneObject> SceneObjectChainExtend::Name(Ref<SceneObject> object, std::string name) {
    object->name = std::move(name);
    return object;
}

Ref<SceneObject> SceneObjectChainExtend::Layer(Ref<SceneObject> object, std::string_view layerName) {
    // An unknown name is logged in there, and the chain carries on with the layer as it was.
    SceneObjectExtend::SetLayer(object, layerName);
    return object;
}

Ref<SceneObject> SceneObjectChainExtend::SortingLayerName(Ref<SceneObject> object, const std::string& name) {
    // The name is stored as given, without the lookup that Layer makes.
    for (const Ref<Drawable>& drawable : object->ComponentsInTree<Drawable>()) drawable->sortingLayer = name;
    return object;
}

Ref<SceneObject> SceneObjectChainExtend::SortingOrder(Ref<SceneObject> object, int order) {
    EngineUtil::SetSortingOrder(object, order);
    return object;
}

Ref<SceneObject> SceneObjectChainExtend::DestroySelf(const Ref<SceneObject>& object, float delay) {
    EngineUtil::Destroy(object, delay);
    // DestroySelf has to be the outermost call of a chain, because the other setters would
    // dereference this null.
    return nullptr;
}

}  // namespace Astrolith
