#pragma once

#include "framework/prelude.h"
#include "platform/base/ordered_map.h"

namespace Astrolith {

/// A get-or-create cache, typically from a list's rows to their controllers:
///
///     CompatableValues<Ref<Widget>, Ref<RowCtrl>> rows{[](const Ref<Widget>& row) { return
///     Make<RowCtrl>(row); }};
template <class K, class V>
class CompatableValues {
public:
    using Maker = Delegate<V(const K&)>;

    CompatableValues() = default;
    explicit CompatableValues(Maker onNewValueObjFunc) : onNewValueObjFunc(std::move(onNewValueObjFunc)) {}

    /// The maker runs once for each key, even when its result is empty.
    V Get(const K& keyObj) {
        if (const V* known = mDict.Find(keyObj)) return *known;
        V made = onNewValueObjFunc(keyObj);
        mDict.Set(keyObj, made);
        return made;
    }

    /// Everything made so far, oldest first.
    OrderedMap<K, V>& GetCompatable() { return mDict; }

    /// Drops the values and the maker.
    void Dispose() {
        mDict.Clear();
        onNewValueObjFunc = nullptr;
    }

private:
    OrderedMap<K, V> mDict;
    Maker onNewValueObjFunc;
};

}  // namespace Astrolith
