#pragma once

#include "framework/prelude.h"
#include "platform/base/frame.h"

namespace Astrolith {

/// Base of a class that has one object per process, built on first use.
template <class T>
class Singleton : public Object {
public:
    static Ref<T> Instance() {
        if (!Existing()) ProcessState<Slot>().m_instance = Make<T>();
        return Existing();
    }

    /// The object if there is one; builds nothing.
    static Ref<T> Existing() { return ProcessState<Slot>().m_instance; }

    /// Forgets the object, so that the next Instance builds a new one. An override calls this and may go on.
    virtual void Dispose() { KeepUntilEndOfFrame(std::exchange(ProcessState<Slot>().m_instance, nullptr)); }

private:
    struct Slot {
        Ref<T> m_instance;
    };
};

}  // namespace Astrolith
