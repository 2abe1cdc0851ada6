/*
 * Keeps a tree of badges whose state spreads from child to parent, and stores the red ids between
 * runs. `Update` goes through `Apply`, which sets the flag, tells that id's listeners and repeats
 * on the parent, and one write follows for the whole chain. Reading the ids back sets the flags
 * directly.
 */
#include "framework/ui/red_dot.h"

#include <algorithm>

#include "framework/core/app/f_application.h"
#include "framework/core/log/log_util.h"
#include "framework/net/prefs_util.h"

namespace Astrolith {
namespace {

using RedIds = std::vector<std::uint32_t>;
constexpr const char* kRecordsKey = PrefsKeyConst::RedDotDispatcher_beforeRedDotRecords;

}  // namespace

// The links are weak in both directions; it is the dispatcher's dictionary that keeps the nodes
// alive.
void RedDotData::SetParentRoot(const Ref<RedDotData>& parent) {
    parentRoot = parent;
    const Weak<RedDotData> self = this;
    if (std::ranges::count(parent->subRoots, self) == 0) parent->subRoots.push_back(self);
}

void RedDotData::Update(bool red) {
    if (Apply(red)) RedDotDispatcher::Instance()->WriteLocalData();
}

bool RedDotData::Apply(bool red) {
    // The walk upwards ends at the first node that does not change. With two red children,
    // clearing one leaves the parent red; clearing the other then clears the parent too.
    if (red == isRed || (!red && RecursionRedDotSubResult())) return false;
    isRed = red;
    RedDotDispatcher::Instance()->Dispatch(RefOf(this));
    if (const Ref<RedDotData> parent = parentRoot.Lock()) parent->Apply(isRed);
    return true;
}

bool RedDotData::RecursionRedDotSubResult() const {
    return std::ranges::any_of(subRoots, [](const Weak<RedDotData>& child) {
        return child && (child->isRed || child->RecursionRedDotSubResult());
    });
}

void RedDotDispatcher::OnCreated() {
    if (!FApplication::IsAppQuit()) ReadLocalData();
}

Ref<RedDotData> RedDotDispatcher::GetRedDot(std::uint32_t msgId) {
    Ref<RedDotData>& node = m_redDotDict[msgId];
    if (!node) node = Make<RedDotData>(msgId, false);
    return node;
}

void RedDotDispatcher::RemoveListener(std::uint32_t msgId, const Listener& listener) {
    const auto entry = m_redDotMsgDict.find(msgId);
    if (entry == m_redDotMsgDict.end()) return;
    entry->second.Remove(listener);
    if (entry->second.IsEmpty()) m_redDotMsgDict.erase(entry);
}

void RedDotDispatcher::Dispatch(const Ref<RedDotData>& redDot) {
    const auto entry = m_redDotMsgDict.find(redDot->msgId);
    if (entry != m_redDotMsgDict.end()) entry->second(redDot);
}

void RedDotDispatcher::WriteLocalData() {
    RedIds ids;
    for (const auto& [id, node] : m_redDotDict) {
        if (node->isRed) ids.push_back(id);
    }
    PrefsUtil::WriteObject(kRecordsKey, ids);
}

void RedDotDispatcher::ReadLocalData() {
    if (!PrefsUtil::HasKey(kRecordsKey)) return;
    try {
        const Ref<RedIds> ids = PrefsUtil::ReadObject<RedIds>(kRecordsKey);
        // Red parents were saved with their own ids, so nothing has to spread upwards here.
        for (const std::uint32_t id : ItemsOf(ids)) GetRedDot(id)->isRed = true;
    } catch (const JsonError& error) {
        // Unreadable data leaves the nodes as they are, not red, and start-up goes on.
        LogUtil::LogErrorFormat("[RedDotDispatcher]Cannot Read The Saved Ids: {0}", error.what());
    }
}

void RedDotDispatcher::Dispose() {
    Singleton::Dispose();
    m_redDotDict.Clear();
    Clear();
}

}  // namespace Astrolith
