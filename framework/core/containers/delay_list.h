#pragma once

#include <algorithm>
#include <vector>

#include "framework/prelude.h"

namespace Astrolith {

class IDelayItem {
public:
    virtual ~IDelayItem() = default;

    virtual bool IsDestroyed() const = 0;
    virtual void SetIsDestroyed(bool isDestroyed) = 0;
};

/// Base of the items of a DelayList.
class DelayItem : public IDelayItem {
public:
    bool IsDestroyed() const override { return isDestroyed_; }
    void SetIsDestroyed(bool isDestroyed) override { isDestroyed_ = isDestroyed; }

private:
    bool isDestroyed_ = false;
};

/// A list whose additions and removals can wait until nobody is walking it. T is an IDelayItem.
template <class T>
class DelayList : public std::vector<Ref<T>> {
public:
    void DelayAdd(Ref<T> item) { delayAddList.push_back(std::move(item)); }

    void DelayRemove(const Ref<T>& item) {
        item->SetIsDestroyed(true);
        m_RemoveDirty = true;
    }

    /// Despite its name, at once: removes the first place of the item that stands at the index.
    void DelayRemoveAt(std::size_t index) {
        this->erase(std::find(this->begin(), this->end(), this->at(index)));
    }

    /// Removals first, so an item that was both added and removed since the last call is added.
    void ApplyDelayCommand() {
        if (std::exchange(m_RemoveDirty, false)) {
            std::erase_if(*this, [](const Ref<T>& item) { return item->IsDestroyed(); });
        }
        this->insert(this->end(), delayAddList.begin(), delayAddList.end());
        delayAddList.clear();
    }

private:
    bool m_RemoveDirty = false;
    std::vector<Ref<T>> delayAddList;
};

}  // namespace Astrolith
