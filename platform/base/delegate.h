#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/ref.h"

namespace platform {

namespace detail {

template <class T>
Ref<T> LockOwner(T* owner) {
    Ref<T> locked = RefOf(owner);
    // From a constructor, or from an object that Make did not create, the callback could never run.
    if (!locked) ThrowEmptyReference(typeid(T*));
    return locked;
}
template <class T>
Ref<T> LockOwner(const Ref<T>& owner) {
    return owner;
}
template <class T>
Ref<T> LockOwner(const Weak<T>& owner) {
    return owner.Lock();
}

template <class Method>
struct ClassOfMethod;
template <class Signature, class Class>
struct ClassOfMethod<Signature Class::*> {
    using Type = Class;
};

}  // namespace detail

template <class Signature>
class Delegate;

/// A callback with an owner. It does nothing once the owner is gone (a result is then the default value) and
/// keeps the owner alive while it runs. The target may take all of the arguments or none.
///
///     {this, &Lobby::OnInfo}      equal to any other delegate of that object and method
///     {this, [this, id] {...}}    equal only to its own copies
///     &FreeFunction, [] {...}     captures nothing, so it needs no owner
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// `owner` is a pointer, a Ref or a Weak to an Object.
    template <class Owner, class Target>
    requires requires(const Owner& owner) { detail::LockOwner(owner); }
    Delegate(const Owner& owner, Target target)
        : callable_(std::make_shared<Holder<Target>>(std::move(target))) {
        const auto locked = detail::LockOwner(owner);
        if constexpr (std::is_member_function_pointer_v<Target>) {
            using Class = typename detail::ClassOfMethod<Target>::Type;
            static_assert(std::is_convertible_v<decltype(locked.Get()), const Class*>,
                          "the method is not one of the owner's");
        }
        owner_ = locked;
    }

    template <class Function>
    requires(std::is_empty_v<Function> || std::is_function_v<std::remove_pointer_t<Function>>) &&
        (std::is_invocable_v<Function, Args...> || std::is_invocable_v<Function>)Delegate(Function function)
        : callable_(std::make_shared<Holder<Function>>(function)),
    isOwned_(false) {}

    /// Whether it is set and its owner lives.
    explicit operator bool() const { return callable_ && (!isOwned_ || owner_); }

    /// An empty delegate does nothing.
    R operator()(Args... args) const {
        // The target may overwrite this very delegate, so the call works on copies.
        const std::shared_ptr<Callable> callable = callable_;
        const Ref<Object> owner = owner_.Lock();
        if (!callable || (isOwned_ && !owner)) return R();
        return callable->Call(owner.Get(), std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        if (callable_ == other.callable_) return true;
        return callable_ && other.callable_ && owner_ == other.owner_ && callable_->Equals(*other.callable_);
    }

    /// Empty for a free function, and once the owner is gone.
    Ref<Object> GetOwner() const { return owner_.Lock(); }

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual R Call(Object* owner, Args... args) = 0;
        virtual bool Equals(const Callable& other) const = 0;
    };

    template <class Target>
    struct Holder final : Callable {
        explicit Holder(Target value) : target(std::move(value)) {}

        R Call([[maybe_unused]] Object* owner, [[maybe_unused]] Args... args) override {
            if constexpr (std::is_member_function_pointer_v<Target>) {
                auto* self = static_cast<typename detail::ClassOfMethod<Target>::Type*>(owner);
                if constexpr (std::is_invocable_v<Target, decltype(self), Args...>) {
                    return static_cast<R>((self->*target)(std::forward<Args>(args)...));
                } else {
                    return static_cast<R>((self->*target)());
                }
            } else if constexpr (std::is_invocable_v<Target&, Args...>) {
                return static_cast<R>(target(std::forward<Args>(args)...));
            } else {
                return static_cast<R>(target());
            }
        }

        bool Equals([[maybe_unused]] const Callable& other) const override {
            if constexpr (std::is_scalar_v<Target>) {
                const auto* same = dynamic_cast<const Holder*>(&other);
                return same && same->target == target;
            } else {
                return false;
            }
        }

        Target target;
    };

    std::shared_ptr<Callable> callable_;
    Weak<Object> owner_;
    bool isOwned_ = true;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

/// An ordered list of listeners. One that is added twice is called twice.
template <class... Args>
class Event {
public:
    using Listener = Action<Args...>;

    void Add(Listener listener) {
        std::erase_if(listeners_, [](const Listener& other) { return !other; });
        listeners_.push_back(std::move(listener));
    }

    /// Takes off the last equal listener, if there is one.
    void Remove(const Listener& listener) {
        for (size_t i = listeners_.size(); i-- > 0;) {
            if (listeners_[i] != listener) continue;
            listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }

    /// Makes it the only listener.
    void Set(Listener listener) { listeners_ = {std::move(listener)}; }

    template <class Owner, class Target>
    void Add(const Owner& owner, Target target) {
        Add(Listener(owner, std::move(target)));
    }
    template <class Owner, class Target>
    void Remove(const Owner& owner, Target target) {
        Remove(Listener(owner, std::move(target)));
    }
    template <class Owner, class Target>
    void Set(const Owner& owner, Target target) {
        Set(Listener(owner, std::move(target)));
    }

    void Clear() { listeners_.clear(); }

    /// Whether no listener would be called.
    bool IsEmpty() const {
        for (const Listener& listener : listeners_) {
            if (listener) return false;
        }
        return true;
    }

    /// Calls the listeners as they stand now; they may change or destroy the event. Catches nothing.
    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace platform
