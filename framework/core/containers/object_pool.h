#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/log/log_util.h"

namespace Astrolith {

/// Hands released objects out again, the latest first. It has no size limit.
template <class T>
class ObjectPool {
public:
    using Hook = Action<const Ref<T>&>;

    ObjectPool() = default;
    ObjectPool(Hook actionOnGet, Hook actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    /// Objects that this pool has created.
    int countAll() const { return created_; }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

    Ref<T> Get() {
        if (m_Stack.empty()) {
            m_Stack.push_back(Make<T>());
            ++created_;
        }
        Ref<T> element = std::move(m_Stack.back());
        m_Stack.pop_back();
        m_ActionOnGet(element);
        return element;
    }

    /// An object that is released twice is handed out twice; that is noticed only when nothing came between.
    void Release(const Ref<T>& element) {
        if (!m_Stack.empty() && m_Stack.back() == element) {
            LogUtil::LogError(
                "[ObjectPool]error. Trying to destroy object that is already released to pool.");
        }
        m_ActionOnRelease(element);
        m_Stack.push_back(element);
    }

    void Clear() { m_Stack.clear(); }

    void Dispose() {
        Clear();
        m_ActionOnGet = nullptr;
        m_ActionOnRelease = nullptr;
    }

private:
    std::vector<Ref<T>> m_Stack;
    Hook m_ActionOnGet;
    Hook m_ActionOnRelease;
    int created_ = 0;
};

/// The process's pool of one type of container. What it hands out is empty.
template <class Container>
class ContainerPool {
public:
    static Ref<Container> Get() { return ProcessState<ContainerPool>().pool_.Get(); }
    static void Release(const Ref<Container>& container) {
        ProcessState<ContainerPool>().pool_.Release(container);
    }
    static void Clear(const Ref<Container>& container) { container->clear(); }

private:
    ObjectPool<Container> pool_{nullptr, &Clear};
};

template <class T>
using ListPool = ContainerPool<std::vector<T>>;
template <class K, class V>
using DictionaryPool = ContainerPool<std::map<K, V>>;
using ArrayListPool = ListPool<Arg>;

struct KeyValue {
    std::string key;
    Arg value;
};

}  // namespace Astrolith
