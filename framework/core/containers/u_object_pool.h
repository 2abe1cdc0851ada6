#pragma once

#include <algorithm>
#include <vector>

#include "framework/core/scene/engine_util.h"

namespace Astrolith {

class IReusable {
public:
    virtual ~IReusable() = default;

    virtual void SetInit() = 0;
    virtual void SetDestroy() = 0;
    virtual void SetGet() = 0;
    virtual void SetRelease() = 0;
};

/// An entry of a UObjectPool: a scene object and the hooks of its life in the pool.
class ReusbleUObject : public Object, public IReusable {
public:
    void SetInit() final { OnInit(); }
    void SetDestroy() final { OnDestroy(); }
    void SetGet() final {
        IsActive = true;
        OnGet();
    }
    void SetRelease() final {
        IsActive = false;
        OnRelease();
    }

    Ref<SceneObject> sceneObject;
    /// Handed out.
    bool IsActive = false;

protected:
    virtual void OnInit() {}
    virtual void OnDestroy() {}
    virtual void OnGet() {}
    virtual void OnRelease() {}
};

/// A pool of copies of one object template. T derives from ReusbleUObject.
template <class T>
class UObjectPool {
public:
    /// Released entries move below `releaseRoot`; those handed out below `getRoot`, or else below
    /// `templateRoot`. Where a root is missing, they stay in place.
    explicit UObjectPool(Ref<ObjectTemplate> objectTemplate, Weak<SceneObject> releaseRoot = {},
                         Weak<SceneObject> getRoot = {}, Weak<SceneObject> templateRoot = {})
        : m_template(std::move(objectTemplate)),
          m_templateRoot(std::move(templateRoot)),
          m_releaseRoot(std::move(releaseRoot)),
          m_getRoot(std::move(getRoot)) {}

    /// The oldest free entry, or a new one.
    Ref<T> Get() {
        // An entry whose object was destroyed along with its parent is of no further use.
        for (const Ref<T>& obj : std::vector(m_objects)) {
            if (!obj->sceneObject->IsDestroyed()) continue;
            std::erase(m_objects, obj);
            obj->SetDestroy();
        }
        const auto free = std::ranges::find_if(m_objects, [](const Ref<T>& obj) { return !obj->IsActive; });
        Ref<T> obj = free != m_objects.end() ? *free : NewObj();
        Place(*obj, m_getRoot ? m_getRoot : m_templateRoot, true);
        obj->SetGet();
        return obj;
    }

    /// Ignores an entry of another pool, and one whose object was destroyed.
    void Release(const Ref<T>& obj) {
        if (!Contains(obj) || obj->sceneObject->IsDestroyed()) return;
        Place(*obj, m_releaseRoot, false);
        obj->SetRelease();
    }

    bool Contains(const Ref<T>& obj) const { return std::ranges::count(m_objects, obj) > 0; }

    void ReleaseAll() {
        for (const Ref<T>& obj : std::vector(m_objects)) {
            if (obj->IsActive) Release(obj);
        }
    }

    /// Deletes the free entries, the newest first.
    void ClearNotActive() {
        for (const Ref<T>& obj : std::vector(m_objects.rbegin(), m_objects.rend())) {
            if (obj->IsActive) continue;
            DelObj(obj);
            std::erase(m_objects, obj);
        }
    }

    void Clear() {
        for (const Ref<T>& obj : std::exchange(m_objects, {})) DelObj(obj);
    }

    void Dispose() {
        Clear();
        m_template = nullptr;
    }

protected:
    void DelObj(const Ref<T>& obj) {
        EngineUtil::Destroy(obj->sceneObject);
        obj->SetDestroy();
    }

private:
    Ref<T> NewObj() {
        Ref<T> obj = Make<T>();
        obj->sceneObject = EngineUtil::Instantiate(m_template);
        obj->SetInit();
        m_objects.push_back(obj);
        return obj;
    }

    static void Place(T& obj, const Weak<SceneObject>& root, bool isActive) {
        if (root) obj.sceneObject->SetParent(root.Lock());
        obj.sceneObject->SetActive(isActive);
    }

    /// Every entry, free or not, in the order they were made.
    std::vector<Ref<T>> m_objects;
    Ref<ObjectTemplate> m_template;
    Weak<SceneObject> m_templateRoot;
    Weak<SceneObject> m_releaseRoot;
    Weak<SceneObject> m_getRoot;
};

}  // namespace Astrolith
