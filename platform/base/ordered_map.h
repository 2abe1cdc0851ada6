#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform {

/// A map that keeps its entries in the order their keys were first added. Look-up is a linear scan, which
/// suits registries and records of up to a few hundred entries. Adding or removing moves the entries.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Set(entry.first, entry.second);
    }

    /// Takes entries whose keys are known to be distinct.
    static OrderedMap FromDistinct(std::vector<Entry> entries) {
        OrderedMap map;
        map.entries_ = std::move(entries);
        return map;
    }

    /// Null when absent.
    template <class Like = Key>
    const Value* Find(const Like& key) const {
        const size_t index = IndexOf(key);
        return index < size() ? &entries_[index].second : nullptr;
    }
    template <class Like = Key>
    Value* Find(const Like& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    template <class Like = Key>
    bool Contains(const Like& key) const {
        return IndexOf(key) < size();
    }

    template <class Like = Key>
    Value GetOr(const Like& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// Throws when absent.
    template <class Like = Key>
    const Value& At(const Like& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }
    template <class Like = Key>
    Value& At(const Like& key) {
        return const_cast<Value&>(std::as_const(*this).At(key));
    }

    /// Adds a default value when absent.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries_.emplace_back(key, Value()).second;
    }

    /// Replacing a value keeps its place.
    void Set(Key key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            entries_.emplace_back(std::move(key), std::move(value));
        }
    }

    /// Whether there was such an entry.
    template <class Like = Key>
    bool Remove(const Like& key) {
        const size_t index = IndexOf(key);
        if (index == size()) return false;
        // The value's destructor may use the map, so it runs after the map is whole again.
        [[maybe_unused]] const Entry removed = std::move(entries_[index]);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }

    void Clear() { std::exchange(entries_, {}).clear(); }

    /// Copies, for walks whose steps may change the map.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : entries_) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Entry& entry : entries_) values.push_back(entry.second);
        return values;
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    template <class Like>
    size_t IndexOf(const Like& key) const {
        size_t index = 0;
        while (index < size() && !(entries_[index].first == key)) ++index;
        return index;
    }

    std::vector<Entry> entries_;
};

}  // namespace platform
