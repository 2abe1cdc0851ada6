#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "framework/core/managers/singleton.h"
#include "platform/base/ordered_map.h"

namespace Astrolith {

/// A node in a tree of badges. It is red when it was set red, and stays so while anything below it is.
class RedDotData : public Object {
public:
    RedDotData(std::uint32_t msgId, bool isRed) : msgId(msgId), isRed(isRed) {}

    const std::uint32_t msgId;
    /// Change it with `Update`.
    bool isRed;
    Weak<RedDotData> parentRoot;
    std::vector<Weak<RedDotData>> subRoots;

    /// A node given a second parent stays among the first one's children.
    void SetParentRoot(const Ref<RedDotData>& parent);
    /// Tells the listeners of every node that changes, from this one upwards, then saves the red ids.
    void Update(bool red);

private:
    /// Whether this node changed.
    bool Apply(bool red);
    bool RecursionRedDotSubResult() const;
};

/// The badges by id. The red ids are kept in the device's preferences, and restored without telling anyone.
class RedDotDispatcher : public Singleton<RedDotDispatcher> {
public:
    using Listener = Action<const Ref<RedDotData>&>;

    /// Created, not red, when it is missing.
    Ref<RedDotData> GetRedDot(std::uint32_t msgId);

    void AddListener(std::uint32_t msgId, Listener listener) {
        m_redDotMsgDict[msgId].Add(std::move(listener));
    }
    void RemoveListener(std::uint32_t msgId, const Listener& listener);
    void Dispatch(const Ref<RedDotData>& redDot);

    void WriteLocalData();
    /// Forgets the listeners; the nodes stay.
    void Clear() { m_redDotMsgDict.clear(); }
    void Dispose() override;

private:
    void OnCreated() override;
    void ReadLocalData();

    OrderedMap<std::uint32_t, Ref<RedDotData>> m_redDotDict;
    std::map<std::uint32_t, Event<const Ref<RedDotData>&>> m_redDotMsgDict;
};

}  // namespace Astrolith
