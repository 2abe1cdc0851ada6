#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace platform {

template <class T>
class Ref;

template <class T, class... Args>
Ref<T> Make(Args&&... args);

/// Base of everything that can own a callback or be watched by a Weak. Create it with Make.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool IsDestroyed() const { return destroyed_; }

    /// Ends the object's life ahead of its memory: weak handles read as empty and its callbacks fall silent,
    /// while code that still holds a Ref can finish safely.
    void MarkDestroyed() { destroyed_ = true; }

protected:
    /// The second phase of creation. Virtual calls work here, and so do handles and callbacks made from
    /// `this`.
    virtual void OnCreated() {}

private:
    template <class T, class... Args>
    friend Ref<T> Make(Args&&... args);

    bool destroyed_ = false;
};

namespace detail {
[[noreturn]] void ThrowEmptyReference(const std::type_info& handle);
[[noreturn]] void ThrowInvalidCast(const std::type_info& from, const std::type_info& to);
}  // namespace detail

/// An owning handle that may be empty. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::shared_ptr<T> pointer) : pointer_(std::move(pointer)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : pointer_(other.Shared()) {}

    T* operator->() const {
        if (!pointer_) detail::ThrowEmptyReference(typeid(T*));
        return pointer_.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return pointer_ != nullptr; }

    /// Null when empty. For comparing and for passing down a call, not for keeping.
    T* Get() const { return pointer_.get(); }
    const std::shared_ptr<T>& Shared() const { return pointer_; }

    /// The soft cast: empty when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(pointer_));
    }

    /// The strict cast: empty stays empty, an object that is not a U throws.
    template <class U>
    Ref<U> Cast() const {
        Ref<U> result = As<U>();
        if (T* object = Get(); object && !result) detail::ThrowInvalidCast(typeid(*object), typeid(U));
        return result;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return !pointer_; }

private:
    std::shared_ptr<T> pointer_;
};

/// Constructs a T and, for an Object, runs its second phase.
template <class T, class... Args>
Ref<T> Make(Args&&... args) {
    if constexpr (std::is_aggregate_v<T> && !std::is_constructible_v<T, Args...>) {
        // Before version 16, Clang fills an aggregate only from braces.
        return Make<T>(T{std::forward<Args>(args)...});
    } else {
        Ref<T> made(std::make_shared<T>(std::forward<Args>(args)...));
        if constexpr (std::is_base_of_v<Object, T>) static_cast<Object&>(*made).OnCreated();
        return made;
    }
}

/// A handle to an Object that Make created. Empty for null, and inside the constructor and the destructor.
template <class T>
Ref<T> RefOf(T* object) {
    const auto owner = object ? object->weak_from_this().lock() : nullptr;
    return owner ? Ref<T>(std::shared_ptr<T>(owner, object)) : nullptr;
}

/// Watches an Object without owning it. It reads as empty once the object is freed or marked destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : Weak(RefOf(object)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& ref) : pointer_(ref.Shared()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Weak<U>& other) : Weak(other.Lock()) {}

    Ref<T> Lock() const {
        std::shared_ptr<T> locked = pointer_.lock();
        return locked && !locked->IsDestroyed() ? Ref<T>(std::move(locked)) : nullptr;
    }

    /// Holds the object for the whole expression; throws when it is gone.
    Ref<T> operator->() const { return Lock(); }
    explicit operator bool() const { return static_cast<bool>(Lock()); }

    /// By identity, which outlasts the object.
    bool operator==(const Weak& other) const {
        return !pointer_.owner_before(other.pointer_) && !other.pointer_.owner_before(pointer_);
    }
    bool operator==(std::nullptr_t) const { return !Lock(); }

private:
    std::weak_ptr<T> pointer_;
};

}  // namespace platform
