/*
 * Keeps the scene tree and the lifecycle of its components in step. Attaching, enabling,
 * activating and re-parenting all end in `Component::UpdateRunning`, which calls the enable or
 * disable hook only when the running state changes. Destroying only queues the item with the
 * scene; `Finish` later runs the hooks, marks the item destroyed and unlinks it. Parents hold
 * children by `Ref`, and the scene holds the roots, while the link back to the parent is a raw
 * pointer that must change together with those lists.
 */
#include "platform/engine/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/frame.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"

namespace platform {
namespace {

// Gives the end of the list when the item is missing. Callers erase at the result, so the item
// must be in the list.
template <class T>
auto PlaceOf(std::vector<Ref<T>>& list, const T* item) {
    return std::find_if(list.begin(), list.end(),
                        [item](const Ref<T>& entry) { return entry.Get() == item; });
}

}  // namespace

int Layers::Find(std::string_view name) {
    if (name == "Default") return kDefault;
    if (name == "UI") return kUI;
    return -1;
}

// "UI" is layer 5 and gives 1 << 5, which is 32.
int Layers::Mask(std::string_view name) {
    const int layer = Find(name);
    return layer < 0 ? 0 : 1 << layer;
}

Ref<SceneObject> Component::Owner() const {
    return owner_.Lock();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateRunning();
}

void Component::Destroy() {
    if (!finished_) Scene::Get().doomedComponents_.push_back(RefOf(this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Routines::Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    Routines::StopAll(this);
}

// `UpdateRunning` keeps a component from running until `attached_` is set. One that disables
// itself in `OnAttached` gets no `OnEnabled` from the closing update.
void Component::Attach() {
    attached_ = true;
    Scene::Get().components_.push_back(RefOf(this));
    Guarded("Component::OnAttached", [this] { OnAttached(); });
    UpdateRunning();
}

void Component::UpdateRunning() {
    const Ref<SceneObject> owner = Owner();
    const bool running = attached_ && !finished_ && enabled_ && owner && owner->IsActiveInHierarchy();
    if (running == running_) return;
    // Set before the hook, because the hook may change the state again: `SetEnabled(false)` inside
    // `OnEnabled` comes back here and runs `OnDisabled` at once.
    running_ = running;
    if (running) {
        Guarded("Component::OnEnabled", [this] { OnEnabled(); });
    } else {
        Guarded("Component::OnDisabled", [this] { OnDisabled(); });
    }
}

// The caller must hold a `Ref`, since the erase may drop another one before `owner_` is cleared.
// With `finished_` set first, a repeated call returns at once and `UpdateRunning` runs
// `OnDisabled` if the component was running, ahead of `OnDestroyed`. Routines are stopped after
// both hooks, which also catches those that the hooks start.
void Component::Finish() {
    if (std::exchange(finished_, true)) return;
    UpdateRunning();
    if (attached_) Guarded("Component::OnDestroyed", [this] { OnDestroyed(); });
    StopAllRoutines();
    MarkDestroyed();
    if (const Ref<SceneObject> owner = Owner()) owner->components_.erase(PlaceOf(owner->components_, this));
    owner_ = {};
}

Ref<SceneObject> SceneObject::Create(std::string name) {
    Ref<SceneObject> object = Make<SceneObject>();
    object->name = std::move(name);
    Scene::Get().roots_.push_back(object);
    return object;
}

bool SceneObject::IsActiveInHierarchy() const {
    return active_ && (!parent_ || parent_->IsActiveInHierarchy());
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(active_, active) != active) UpdateRunning();
}

Ref<SceneObject> SceneObject::Parent() const {
    return RefOf(parent_);
}

Ref<SceneObject> SceneObject::Root() {
    return parent_ ? parent_->Root() : RefOf(this);
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, bool keepWorldPlacement) {
    SceneObject* const newParent = parent.Get();
    // The walk starts at the new parent itself, so an object cannot become its own parent either.
    // It throws before anything has changed.
    for (const SceneObject* ancestor = newParent; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == this) throw std::invalid_argument("'" + name + "' cannot become its own descendant");
    }
    if (newParent) newParent->RequireAlive();
    RequireAlive();

    const Ref<SceneObject> self = RefOf(this);
    const Vec3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vec3 scale = transform.Scale();
    // `Siblings` depends on `parent_`, so the object must leave the old list before the pointer
    // changes. `self` keeps it alive in between.
    Siblings().erase(PlaceOf(Siblings(), this));
    parent_ = newParent;
    Siblings().push_back(self);
    if (keepWorldPlacement) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        transform.SetScale(scale);
    }
    UpdateRunning();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    if (path.empty()) return RefOf(this);
    const std::size_t slash = path.find('/');
    // For "a/b" this enters the first child named "a" and looks for "b" there; later children
    // named "a" are not tried.
    for (const Ref<SceneObject>& child : children_) {
        if (child->name == path.substr(0, slash))
            return slash == path.npos ? child : child->Find(path.substr(slash + 1));
    }
    return {};
}

void SceneObject::SetSiblingIndex(int index) {
    RequireAlive();
    const Ref<SceneObject> self = RefOf(this);
    std::vector<Ref<SceneObject>>& siblings = Siblings();
    siblings.erase(PlaceOf(siblings, this));
    // The index is clamped after the removal: with three siblings, 9 becomes 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), self);
}

std::vector<Ref<SceneObject>> SceneObject::Tree(bool includeInactive) {
    std::vector<Ref<SceneObject>> tree;
    const auto visit = [&](const auto& self, const Ref<SceneObject>& object) -> void {
        tree.push_back(object);
        for (const Ref<SceneObject>& child : object->children_) {
            if (includeInactive || child->active_) self(self, child);
        }
    };
    visit(visit, RefOf(this));
    return tree;
}

void SceneObject::Destroy(float delaySeconds) {
    // An object may be queued more than once; `Finish` returns early when it is already destroyed.
    if (!IsDestroyed()) Scene::Get().doomedObjects_.push_back({RefOf(this), Time::Now() + delaySeconds});
}

void SceneObject::RequireAlive() const {
    if (IsDestroyed()) throw std::logic_error("the scene object '" + name + "' has been destroyed");
}

void SceneObject::Adopt(const Ref<Component>& component) {
    RequireAlive();
    component->owner_ = this;
    components_.push_back(component);
}

std::vector<Ref<SceneObject>>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : Scene::Get().roots_;
}

void SceneObject::UpdateRunning() {
    // The components are collected before the first hook runs, so hooks may change the tree during
    // the loop.
    for (const Ref<Component>& component : ComponentsInTree<Component>(true)) component->UpdateRunning();
}

void SceneObject::Finish() {
    if (IsDestroyed()) return;
    // The hooks may add, remove and move things, so each turn takes whatever is first now.
    while (!components_.empty() || !children_.empty()) {
        if (!components_.empty()) {
            // The copied `Ref` keeps the component alive while `Finish` takes it out of
            // `components_`.
            Ref<Component>(components_.front())->Finish();
        } else {
            Ref<SceneObject>(children_.front())->Finish();
        }
    }
    MarkDestroyed();
    active_ = false;
    // Finding the list needs `parent_`, which is therefore cleared afterwards.
    Siblings().erase(PlaceOf(Siblings(), this));
    parent_ = nullptr;
}

void SceneObject::Release() {
    MarkDestroyed();
    parent_ = nullptr;
    for (const Ref<Component>& component : std::exchange(components_, {})) component->MarkDestroyed();
    for (const Ref<SceneObject>& child : std::exchange(children_, {})) child->Release();
}

}  // namespace platform
