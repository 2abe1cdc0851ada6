#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"

namespace platform {

class SceneObject;
class TemplateFields;

/// The numbered layers that cameras choose from.
struct Layers {
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;

    /// -1 when no layer has that name.
    static int Find(std::string_view name);
    /// The bit of the named layer in a camera's mask; 0 when there is none.
    static int Mask(std::string_view name);
};

/// A behaviour attached to a scene object. The engine calls the hooks, each inside its own catch boundary.
class Component : public Object {
public:
    /// The object that carries this component; empty once either is destroyed.
    Ref<SceneObject> Owner() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active along with all its ancestors.
    bool IsRunning() const { return running_; }

    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// Runs the routine's first step now and the rest on later frames, for as long as this component lives.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Takes this component's fields from an object template, before `OnAttached`.
    virtual void ReadTemplate(const TemplateFields&) {}
    /// A one-string message that the native host sent to this object. Answers whether `method` is known.
    virtual bool OnHostMessage(std::string_view /*method*/, const std::string& /*text*/) { return false; }

protected:
    /// The creation hook: runs inside `AddComponent` or `Instantiate`, when `Owner()` is there.
    virtual void OnAttached() {}
    virtual void OnEnabled() {}
    /// Once, before the first `OnFrame`.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After every component's `OnFrame`, the routines and the tweens.
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    /// At the end of the frame in which it was destroyed; `Owner()` is still there.
    virtual void OnDestroyed() {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Engine;
    friend class ObjectTemplate;
    friend class Scene;
    friend class SceneObject;

    /// Sealed because it runs before there is an owner: override `OnAttached`.
    void OnCreated() final {}
    void Attach();
    void UpdateRunning();
    void Finish();

    Weak<SceneObject> owner_;
    bool enabled_ = true;
    bool attached_ = false;
    bool running_ = false;
    bool started_ = false;
    bool finished_ = false;
};

/// A node of the scene tree. The scene owns it until it is destroyed, so others hold it by `Weak` or `Ref` as
/// suits them.
class SceneObject : public Object {
public:
    /// A new, active object at the top level of the scene.
    static Ref<SceneObject> Create(std::string name);

    std::string name;
    std::string tag;
    int layer = Layers::kDefault;
    /// Marks a root that outlives a change of scene.
    bool persistent = false;
    Transform transform{*this};

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    /// Empty at the top level.
    Ref<SceneObject> Parent() const;
    Ref<SceneObject> Root();
    /// An empty parent moves the object to the top level. It becomes the last sibling.
    void SetParent(const Ref<SceneObject>& parent, bool keepWorldPlacement = false);
    /// Copy the list before a walk that re-parents.
    const std::vector<Ref<SceneObject>>& Children() const { return children_; }
    /// A descendant by child names joined with "/", active or not; empty when there is none.
    Ref<SceneObject> Find(std::string_view path);
    /// The index is clamped to the places there are.
    void SetSiblingIndex(int index);

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        Ref<T> component = Make<T>(std::forward<Args>(args)...);
        Adopt(component);
        static_cast<Component&>(*component).Attach();
        return component;
    }

    /// The first component that is a `T`; empty when there is none.
    template <class T>
    Ref<T> GetComponent() const {
        for (const Ref<Component>& component : components_) {
            if (Ref<T> match = component.template As<T>()) return match;
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

    /// Every `T` on this object and its descendants, parents first.
    template <class T>
    std::vector<Ref<T>> ComponentsInTree(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& object : Tree(includeInactive)) {
            for (const Ref<Component>& component : object->components_) {
                if (Ref<T> match = component.template As<T>()) found.push_back(std::move(match));
            }
        }
        return found;
    }

    const std::vector<Ref<Component>>& Components() const { return components_; }
    /// This object and its descendants, parents first.
    std::vector<Ref<SceneObject>> Tree(bool includeInactive = false);

    /// Destroys the object, its components and its descendants at the end of the frame, or of the frame in
    /// which `delaySeconds` of game time have passed. Until then it works as before.
    void Destroy(float delaySeconds = 0);

private:
    friend class Component;
    friend class ObjectTemplate;
    friend class Scene;
    friend class Transform;

    void RequireAlive() const;
    void Adopt(const Ref<Component>& component);
    std::vector<Ref<SceneObject>>& Siblings() const;
    void UpdateRunning();
    void Finish();
    /// Lets go of everything without running hooks, which breaks the cycles that components may have made.
    void Release();

    SceneObject* parent_ = nullptr;
    std::vector<Ref<SceneObject>> children_;
    std::vector<Ref<Component>> components_;
    bool active_ = true;
};

}  // namespace platform
