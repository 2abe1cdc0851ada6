#pragma once

#include <string>

#include "framework/core/dispatch/dispatchers.h"

namespace Astrolith {

template <class T>
struct ChangeValue {
    T oldValue{};
    T newValue{};
};

/// Changes of the server-kept preferences of type T, keyed by the preference's name.
/// A listener takes `const Ref<ChangeValue<T>>&`, or nothing.
template <class T>
class PreferencesDispatcher
    : public BaseDispatcher<PreferencesDispatcher<T>, std::string, Ref<ChangeValue<T>>> {
public:
    /// The sender fills and sends this one record for every change, so a listener must not keep it.
    const Ref<ChangeValue<T>> changeValue = Make<ChangeValue<T>>();
};

}  // namespace Astrolith
