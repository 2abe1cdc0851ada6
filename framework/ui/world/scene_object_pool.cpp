/*
 * Reuses scene objects instead of creating and destroying them for each use. A pool keeps the
 * instances in use and the free ones in a single list, and the active flag alone tells them apart,
 * so deactivating an instance by other means frees it too. The group of pools sends a request to
 * the pool for the template's name, and a returned object to the first pool that contains it. A
 * release keeps the instance; the clearing methods destroy it.
 */
#include "framework/ui/world/scene_object_pool.h"

#include <algorithm>

#include "framework/core/scene/engine_util.h"
#include "platform/engine/object_template.h"
#include "platform/toolkit/stage.h"

namespace Astrolith {

SceneObjectPool::SceneObjectPool(Ref<ObjectTemplate> objectTemplate, Weak<SceneObject> releaseRoot,
                                 Weak<SceneObject> getRoot, Weak<SceneObject> templateRoot)
    : m_template(std::move(objectTemplate)),
      m_templateRoot(std::move(templateRoot)),
      m_releaseRoot(std::move(releaseRoot)),
      m_getRoot(std::move(getRoot)) {}

Ref<SceneObject> SceneObjectPool::Get() {
    // An instance that was destroyed along with its parent is inactive too, but of no further use.
    std::erase_if(m_objects, [](const Ref<SceneObject>& object) { return object->IsDestroyed(); });

    const auto free = std::ranges::find(m_objects, false, &SceneObject::IsActive);
    const Ref<SceneObject> object =
        free != m_objects.end() ? *free : m_objects.emplace_back(EngineUtil::Instantiate(m_template));
    if (const Ref<SceneObject> root = (m_getRoot ? m_getRoot : m_templateRoot).Lock())
        object->SetParent(root);
    // Marks the instance as taken; without this the next call would hand it out again.
    object->SetActive(true);
    return object;
}

void SceneObjectPool::Release(const Ref<SceneObject>& object) {
    // A destroyed instance can still be in the list, since a release does not sweep it as Get
    // does.
    if (!Contains(object) || object->IsDestroyed()) return;
    if (m_releaseRoot) object->SetParent(m_releaseRoot.Lock());
    object->SetActive(false);
}

bool SceneObjectPool::Contains(const Ref<SceneObject>& object) const {
    return std::ranges::find(m_objects, object) != m_objects.end();
}

void SceneObjectPool::ReleaseAll() {
    // Loops over a copy, so that the list may change while instances are released.
    for (const Ref<SceneObject>& object : std::vector(m_objects)) {
        if (object->IsActive()) Release(object);
    }
}

void SceneObjectPool::ClearNotActive() {
    for (auto object = m_objects.rbegin(); object != m_objects.rend(); ++object) {
        if (!(*object)->IsActive()) EngineUtil::Destroy(*object);
    }
    std::erase_if(m_objects, [](const Ref<SceneObject>& object) { return !object->IsActive(); });
}

void SceneObjectPool::Clear() {
    // Empties the list before the first instance is destroyed, and takes those in use as well.
    for (const Ref<SceneObject>& object : std::exchange(m_objects, {})) EngineUtil::Destroy(object);
}

void SceneObjectPool::Dispose() {
    Clear();
    m_template = nullptr;
}

void SceneObjectsPool::InitRoot(Weak<SceneObject> releaseRoot, Weak<SceneObject> getRoot) {
    m_releaseRoot = std::move(releaseRoot);
    m_getRoot = std::move(getRoot);
}

Ref<SceneObject> SceneObjectsPool::Get(const Ref<ObjectTemplate>& objectTemplate) {
    // Templates that share a name share a pool, which instantiates the template it was first made
    // with.
    if (!m_pools.Contains(objectTemplate->name))
        m_pools.Set(objectTemplate->name, Make<SceneObjectPool>(objectTemplate, m_releaseRoot, m_getRoot));
    return m_pools.GetOr(objectTemplate->name)->Get();
}

void SceneObjectsPool::Release(const Ref<SceneObject>& object) {
    for (const Ref<SceneObjectPool>& pool : m_pools.Values()) {
        if (pool->Contains(object)) return pool->Release(object);
    }
}

void SceneObjectsPool::ReleaseAll() {
    for (const Ref<SceneObjectPool>& pool : m_pools.Values()) pool->ReleaseAll();
}

void SceneObjectsPool::ClearPool(const Ref<ObjectTemplate>& objectTemplate) {
    // Removing a pool only drops its references, so its instances are destroyed first.
    if (const Ref<SceneObjectPool> pool = m_pools.GetOr(objectTemplate->name)) pool->Clear();
    m_pools.Remove(objectTemplate->name);
}

void SceneObjectsPool::Clear() {
    for (const Ref<SceneObjectPool>& pool : m_pools.Values()) pool->Clear();
    m_pools.Clear();
}

bool UIToolkitHelper::IsPointerOnUI() {
    return Stage::Get().IsPointerOnUI();
}

}  // namespace Astrolith
