/*
 * Answers questions about cards from the shared TopicCardModel and turns requests for pop-ups into
 * dispatched messages. Init has to run first, since it fetches the model and the preferences that
 * the queries use without a check; TopicCardCtrl calls it in its own OnInit. A win of pieces takes
 * a longer path: its message goes to TopicCardCtrl, whose steps then call the pop-up methods here.
 */
#include "app/engagement/topic_cards/topic_card_global.h"

#include "app/engagement/topic_cards/topic_card_model.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/messages.h"
#include "app/shell/tables/topic_card_tables.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/log/log_util.h"
#include "framework/core/modules/module_mgr.h"

namespace ProjectApp {

void TopicCardGlobal::Init() {
    preferencesMgr = PreferencesMgr::Instance();
    topicCardModel = ModuleMgr::Instance()->GetModel<TopicCardModel>();
}

Ref<TopicCardInfo> TopicCardGlobal::GetTopicCardInfo(int id) const {
    return topicCardModel->GetTopicCardInfo(id);
}

Ref<TopicCardInfo> TopicCardGlobal::GetTopicCardInfo(std::string_view cardName) const {
    return topicCardModel->GetTopicCardInfo(cardName);
}

Ref<CardVO> TopicCardGlobal::GetTopicCardVO(int level) const {
    return topicCardModel->CardModel()->GetVO(level);
}

int TopicCardGlobal::MaxLevel() const {
    const std::vector<Ref<CardVO>>& levels = topicCardModel->CardModel()->GetList();
    // Takes the last row for the highest level, so the table has to be in ascending order. An
    // empty table gives 0.
    return levels.empty() ? 0 : levels.back()->id;
}

bool TopicCardGlobal::GetTopicCardMergedStatus(int id) const {
    const Ref<TopicCardInfo> card = GetTopicCardInfo(id);
    return card && card->lv > 0;
}

void TopicCardGlobal::InitGetTopicCardProcess(int id, int pieces, Action<> callback) const {
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::GetTopicCardPieces_Init,
                                         Make<PiecesInfo>(id, pieces, std::move(callback)));
}

void TopicCardGlobal::ShowHugeWinView(RewardType type, double rewardNumber, AdsType adsType,
                                      Action<bool> videoCallback, Action<bool> interstitiaCallback,
                                      Action<> closeCallback) const {
    const auto win = Make<HugeWinData>(HugeWinData{.rewardtype = type,
                                                   .rewardNumber = rewardNumber,
                                                   .adsType = adsType,
                                                   .videoCallback = std::move(videoCallback),
                                                   .interstitiaCallback = std::move(interstitiaCallback),
                                                   .closeCallback = std::move(closeCallback)});
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::HugeWinUI_Open, win);
}

void TopicCardGlobal::ShowTopicCardGotEnergiesView(int id, int pieces, const Action<>& callback) const {
    // The callback travels twice: inside the PiecesInfo for the pop-up, and beside it for the case
    // that the card is unknown and no pop-up opens.
    OpenPopupOfCard(id, UICtrlMsg::TopicGotEnergiesUI_Open, Make<PiecesInfo>(id, pieces, callback), callback);
}

void TopicCardGlobal::ShowTopicCardGotPiecesView(int id, int pieces, const Action<>& callback) const {
    OpenPopupOfCard(id, UICtrlMsg::TopicGotPiecesUI_Open, Make<PiecesInfo>(id, pieces, callback), callback);
}

void TopicCardGlobal::ShowTopicCardEnergiesRuleView(bool enforceOpen, const Action<>& callback) const {
    // The stored value becomes 1 when TopicEnergiesRuleUICtrl opens the page, so an enforced
    // showing counts as well.
    if (enforceOpen || preferencesMgr->ShowEnergiesRuleView() == 0) {
        UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::TopicEnergiesRuleUI_Open, callback);
    } else {
        LogUtil::Log("The user has already demonstrated the interface");
        // Without this call the flow that waits for the pop-up would stop here.
        callback();
    }
}

void TopicCardGlobal::ShowTopicCardLevelUpView(int id, const Action<>& callback) const {
    // For an unknown id the CardRiseInfo holds no card, but OpenPopupOfCard does not send it then.
    OpenPopupOfCard(id, UICtrlMsg::TopicCardLevelUpUI_Open,
                    Make<CardRiseInfo>(GetTopicCardInfo(id), callback), callback);
}

void TopicCardGlobal::ShowTopicCardMergedView(int id, const Action<>& callback) const {
    OpenPopupOfCard(id, UICtrlMsg::TopicMergedUI_Open, Make<CardRiseInfo>(GetTopicCardInfo(id), callback),
                    callback);
}

// Checks the id before sending. For an unknown one no pop-up opens that could run the callback
// later, so it runs here and the waiting step goes on.
void TopicCardGlobal::OpenPopupOfCard(int id, std::uint32_t openMsg, const Arg& args,
                                      const Action<>& callback) const {
    if (GetTopicCardInfo(id)) {
        UICtrlDispatcher::Instance()->Dispatch(openMsg, args);
    } else {
        LogUtil::LogWarning(Format("There is no topic card {0}", id));
        callback();
    }
}

}  // namespace ProjectApp
