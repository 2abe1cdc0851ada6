#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/base/ref.h"

namespace platform {

/// The argument of a message: nothing, a value or a Ref. Asking for the wrong type gives an empty result.
class Arg {
public:
    Arg() = default;
    Arg(std::nullptr_t) {}
    Arg(const char* text) : value_(std::string(text)) {}

    template <class T>
    Arg(const Ref<T>& ref) {
        if (!ref) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            value_ = Ref<Object>(ref);
        } else {
            value_ = ref;
        }
    }

    /// Raw pointers are refused: an argument may outlive the call that sent it.
    template <class T>
    requires(!std::is_pointer_v<T>) Arg(T value) : value_(std::move(value)) {}

    bool IsEmpty() const { return !value_.has_value(); }

    /// A copy of the value, when it has exactly this type.
    template <class T>
    std::optional<T> As() const {
        const T* value = std::any_cast<T>(&value_);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    /// The Ref, when it refers to a T or, for an Object, to a class derived from T.
    template <class T>
    Ref<T> AsRef() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return As<Ref<Object>>().value_or(nullptr).template As<T>();
        } else {
            return As<Ref<T>>().value_or(nullptr);
        }
    }

private:
    std::any value_;
};

}  // namespace platform
