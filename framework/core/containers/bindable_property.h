#pragma once

#include <string>

#include "framework/prelude.h"

namespace Astrolith {

/// A value that reports its changes.
template <class T>
class BindableProperty {
public:
    /// Takes the old value and the new.
    using ValueChangedHandler = Action<const T&, const T&>;

    explicit BindableProperty(T value = {}, ValueChangedHandler onValueChanged = {})
        : onValueChanged(std::move(onValueChanged)), m_value(std::move(value)) {}

    const T& Value() const { return m_value; }

    /// Reports the change, unless the value is equal to the present one.
    BindableProperty& operator=(T value) {
        if (value != m_value) ValueChanged(std::exchange(m_value, value), value);
        return *this;
    }
    /// Reports nothing.
    void SetValue(T t) { m_value = std::move(t); }
    /// Reports the present value as both the old and the new.
    void UpdateCurrValue() { ValueChanged(m_value, m_value); }

    std::string ToString() const {
        if constexpr (requires { ToText(*m_value); }) {
            return m_value ? ToText(*m_value) : "null";
        } else {
            return ToText(m_value);
        }
    }

    ValueChangedHandler onValueChanged;

protected:
    /// By value, since the handler may change the property.
    void ValueChanged(T oldValue, T newValue) const { onValueChanged(oldValue, newValue); }

private:
    T m_value;
};

}  // namespace Astrolith
