#pragma once

#include <cstdint>
#include <string_view>

#include "app/games/huge_win/huge_win_data.h"
#include "app/shell/common/common_const.h"
#include "framework/core/managers/singleton.h"

namespace ProjectApp {

class PreferencesMgr;
class TopicCardModel;
struct CardVO;
struct TopicCardInfo;

/// A win of pieces: the argument of the pieces flow and of its first pop-up.
struct PiecesInfo {
    /// The card's.
    int id = 0;
    int pieces = 0;
    /// Runs when the flow, or the pop-up, has ended.
    Action<> callback;
};

/// The argument of the merged and the level-up pop-up.
struct CardRiseInfo {
    Ref<TopicCardInfo> cardInfo;
    /// Runs when the pop-up has closed.
    Action<> callback;
};

/// What the games ask about the topic cards, and the pop-ups that end a win.
class TopicCardGlobal : public Singleton<TopicCardGlobal> {
public:
    void Init();

    /// These are empty when there is no such card or level.
    Ref<TopicCardInfo> GetTopicCardInfo(int id) const;
    Ref<TopicCardInfo> GetTopicCardInfo(std::string_view cardName) const;
    Ref<CardVO> GetTopicCardVO(int level) const;

    int MaxLevel() const;
    /// Whether the card is unlocked.
    bool GetTopicCardMergedStatus(int id) const;

    /// Shows the pop-ups of a win of pieces, one after the other, and then runs the callback.
    void InitGetTopicCardProcess(int id, int pieces, Action<> callback = {}) const;

    void ShowHugeWinView(RewardType type, double rewardNumber, AdsType adsType, Action<bool> videoCallback,
                         Action<bool> interstitiaCallback, Action<> closeCallback) const;

    /// Each runs its callback when the pop-up has closed, or at once when it shows none, as for an unknown
    /// card.
    void ShowTopicCardGotEnergiesView(int id, int pieces, const Action<>& callback) const;
    void ShowTopicCardGotPiecesView(int id, int pieces, const Action<>& callback) const;
    /// Unless it is enforced, a player sees the rule only once.
    void ShowTopicCardEnergiesRuleView(bool enforceOpen, const Action<>& callback) const;
    void ShowTopicCardLevelUpView(int id, const Action<>& callback) const;
    void ShowTopicCardMergedView(int id, const Action<>& callback) const;

private:
    void OpenPopupOfCard(int id, std::uint32_t openMsg, const Arg& args, const Action<>& callback) const;

    Ref<PreferencesMgr> preferencesMgr;
    Ref<TopicCardModel> topicCardModel;
};

}  // namespace ProjectApp
