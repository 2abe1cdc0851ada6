/*
 * Creates, finds and destroys scene objects. Destroy checks that its target is alive, but the
 * searches need an object that is not empty. They visit an object before its children.
 */
#include "framework/core/scene/engine_util.h"

#include <algorithm>

#include "platform/engine/drawable.h"
#include "platform/engine/object_template.h"

namespace Astrolith {
namespace {

/// The routine ends with the component, so the pointer cannot dangle.
Routine DestroyAfter(Component* component, float delay) {
    // A delay of zero or less skips the wait altogether.
    if (delay > 0) co_await Wait::Seconds(delay);
    component->Destroy();
}

}  // namespace

Ref<SceneObject> EngineUtil::Instantiate(const Ref<ObjectTemplate>& objectTemplate) {
    return objectTemplate->Instantiate();
}

Ref<SceneObject> EngineUtil::CreatePersistent(std::string name) {
    Ref<SceneObject> object = SceneObject::Create(std::move(name));
    SetDontDestroyOnLoad(object);
    return object;
}

void EngineUtil::Destroy(const Ref<SceneObject>& object, float delay) {
    if (IsAlive(object)) object->Destroy(delay);
}

void EngineUtil::Destroy(const Ref<Component>& component, float delay) {
    // The component runs the routine itself, so if it is destroyed during the delay, the pending
    // call ends with it.
    if (IsAlive(component)) component->StartRoutine(DestroyAfter(component.Get(), delay));
}

Ref<SceneObject> EngineUtil::RecursionFind(const Ref<SceneObject>& object, std::string_view name) {
    if (object->name == name) return object;
    for (const Ref<SceneObject>& child : object->Children()) {
        // The first match ends the whole search, so later siblings are not visited.
        if (Ref<SceneObject> found = RecursionFind(child, name)) return found;
    }
    return nullptr;
}

void EngineUtil::RecursionFindTransforms(const std::vector<std::string>& names,
                                         const Ref<SceneObject>& object,
                                         std::vector<Ref<SceneObject>>& found) {
    // The object is added before the count is tested: with one name and an empty `found`, a match
    // on the starting object ends the search there. The count includes entries already in `found`
    // and repeated names, so callers should pass an empty vector.
    if (std::ranges::count(names, object->name) > 0) found.push_back(object);
    if (found.size() == names.size()) return;
    for (const Ref<SceneObject>& child : object->Children()) RecursionFindTransforms(names, child, found);
}

void EngineUtil::SetSortingOrder(const Ref<SceneObject>& object, int sortingOrder) {
    // Every renderer gets the same number, so any earlier difference in order between them is
    // lost.
    for (const Ref<Drawable>& drawable : object->ComponentsInTree<Drawable>())
        drawable->sortingOrder = sortingOrder;
}

}  // namespace Astrolith
