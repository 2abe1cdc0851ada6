#pragma once

#include <string_view>
#include <vector>

#include "platform/base/process.h"
#include "platform/engine/scene_object.h"

namespace platform {

/// All living scene objects.
class Scene : public ProcessWide<Scene> {
public:
    ~Scene();

    const std::vector<Ref<SceneObject>>& Roots() const { return roots_; }
    /// Every object, parents first.
    std::vector<Ref<SceneObject>> Objects(bool includeInactive = false) const;
    /// The first active object of that name, at any depth; empty when there is none.
    Ref<SceneObject> Find(std::string_view name) const;

    /// Every running `T`, oldest first.
    template <class T>
    std::vector<Ref<T>> RunningComponents() const {
        std::vector<Ref<T>> found;
        for (const Ref<Component>& component : components_) {
            if (!component->IsRunning()) continue;
            if (Ref<T> match = component.template As<T>()) found.push_back(std::move(match));
        }
        return found;
    }

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    struct DoomedObject {
        Ref<SceneObject> object;
        double gameTime;
    };

    /// Carries out the destructions that are due, and those that their hooks ask for.
    void DestroyDue();

    std::vector<Ref<SceneObject>> roots_;
    std::vector<Ref<Component>> components_;
    std::vector<DoomedObject> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace platform
