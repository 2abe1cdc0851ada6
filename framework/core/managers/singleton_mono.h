#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/base/type_name.h"
#include "platform/engine/scene_object.h"

namespace Astrolith {

/// The part of SingletonMono that is the same for every class.
class SingletonComponent : public Component {
public:
    /// The child of "[EngineSingleton]" that holds this component's object; empty for no such level.
    virtual std::string ParentRootName() const { return parentRootName_; }
    void SetParentRootName(std::string name) { parentRootName_ = std::move(name); }

    /// Empty: a component is torn down with its object, in OnDestroyed.
    virtual void Dispose() {}

    /// Moves the object below "[EngineSingleton]", making the named root on first use. Without
    /// "[EngineSingleton]" the object stays where it is.
    static void SetSelfParentRoot(const Ref<SceneObject>& go, const std::string& parentRootName);

private:
    std::string parentRootName_;
};

/// Base of a singleton that needs the engine's hooks. It lives on its own object, named after the class.
template <class T>
class SingletonMono : public SingletonComponent {
public:
    /// Built on first use and again after its object was destroyed; empty once the application has quit.
    static Ref<T> Instance() {
        if (!Existing() && !ProcessState<Slot>().IsAppQuit) CreateInstance();
        return Existing();
    }

    /// The live component if there is one; builds nothing.
    static Ref<T> Existing() { return ProcessState<Slot>().m_instance.Lock(); }

    static void CreateInstance() {
        const Ref<SceneObject> go = SceneObject::Create(TypeName(typeid(T)));
        const Ref<T> component = go->AddComponent<T>();
        ProcessState<Slot>().m_instance = component;
        SetSelfParentRoot(go, static_cast<const SingletonComponent&>(*component).ParentRootName());
    }

protected:
    /// An override calls this first.
    void OnDestroyed() override {
        if (Existing().Get() == this) ProcessState<Slot>().m_instance = nullptr;
    }

private:
    struct Slot {
        Weak<T> m_instance;
        bool IsAppQuit = false;
    };

    void OnQuit() final {
        ProcessState<Slot>().IsAppQuit = true;
        if (const Ref<SceneObject> go = Owner()) go->Destroy();
    }
};

/// Base of a component that somebody else places and that others find through Instance.
template <class T>
class SingletonMonoSimple : public Component {
public:
    static Ref<T> Instance() { return ProcessState<Slot>().m_instance.Lock(); }

protected:
    /// Overrides of the two hooks call these first.
    void OnAttached() override { ProcessState<Slot>().m_instance = dynamic_cast<T*>(this); }
    void OnDestroyed() override { ProcessState<Slot>().m_instance = nullptr; }

private:
    struct Slot {
        Weak<T> m_instance;
    };
};

}  // namespace Astrolith
