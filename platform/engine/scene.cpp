/*
 * Walks the scene's trees from their roots for listing and name search, and carries out the
 * destructions that `Component::Destroy` and `SceneObject::Destroy` have queued.
 */
#include "platform/engine/scene.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace platform {

Scene::~Scene() {
    // `Release` leaves `roots_` untouched, so the list can be walked in place; `Finish` would
    // erase from it.
    for (const Ref<SceneObject>& root : roots_) root->Release();
}

std::vector<Ref<SceneObject>> Scene::Objects(bool includeInactive) const {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<SceneObject>& root : roots_) {
        if (!includeInactive && !root->IsActive()) continue;
        const std::vector<Ref<SceneObject>> tree = root->Tree(includeInactive);
        objects.insert(objects.end(), tree.begin(), tree.end());
    }
    return objects;
}

Ref<SceneObject> Scene::Find(std::string_view name) const {
    for (const Ref<SceneObject>& object : Objects()) {
        if (object->name == name) return object;
    }
    return {};
}

void Scene::DestroyDue() {
    const auto isDue = [now = Time::Now()](const DoomedObject& doomed) { return doomed.gameTime <= now; };
    // Hooks run by `Finish` may queue more, so each round takes the queues away first, and rounds
    // repeat until nothing is due. At game time 10, an object due at 10.3 goes back into the queue
    // and one due at 10 is finished.
    while (!doomedComponents_.empty() || std::any_of(doomedObjects_.begin(), doomedObjects_.end(), isDue)) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) component->Finish();
        for (DoomedObject& doomed : std::exchange(doomedObjects_, {})) {
            if (isDue(doomed)) {
                doomed.object->Finish();
            } else {
                doomedObjects_.push_back(std::move(doomed));
            }
        }
        std::erase_if(components_, [](const Ref<Component>& component) { return component->finished_; });
    }
}

}  // namespace platform
