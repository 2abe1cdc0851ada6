/*
 * Declares the page of topic cards, the controller that opens it and the items of its list. The
 * controller passes messages on to the page, and the page gives each item its card through
 * SetData.
 */
#pragma once

#include <array>

#include "app/shell/g_ctrl.h"
#include "app/shell/view.h"
#include "app/ui_bindings/G007_topicCard/bindings.h"

namespace Astrolith {
class TimerInfo;
}

namespace ProjectApp {

class TopicCardModel;
struct TopicCardInfo;

/// One card of the collection. Its data is a `TopicCardInfo`.
class TopicCardItemGCtrl : public GCtrl<UI::G007_topicCard::com_card> {
public:
    using GCtrl::GCtrl;

    // An empty argument leaves the item without a card.
    void SetData(const Arg& data) override;
    /// Locked, producing or ready to be claimed, as of now.
    void SetCardStatus();

private:
    void OnBind() override;
    void AddListener() override;
    void OnFreshView() override;

    void ShowPieces();
    void ShowProduction();
    void SetCardProgressValue();
    void ClaimEvent();
    void TopicDetailsEvent();

    // Shared with TopicCardModel, so its numbers can change under the item; they show at the next
    // redraw.
    Ref<TopicCardInfo> cardInfo;
    // Index 0 holds the loader of piece number 1.
    std::array<Ref<Loader>, 4> pieces;
};

class TopicCardUICtrl;

/// The player's profile and the twelve cards.
class TopicCardUI : public View<UI::G007_topicCard::com_topicCard, TopicCardUICtrl> {
public:
    using View::View;

    void SetTopicCardListInfo();
    void SetUserInfo();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnInit() override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg&) override;
    void OnClose() override;

    void CardsListRenderer(int index, const Ref<Widget>& item);
    void UpdateItemRewardInfo();

    Ref<TopicCardModel> model;
    // Made in OnOpen and disposed of in OnClose.
    Ref<TimerInfo> timer;
};

class TopicCardUICtrl
    : public ViewCtrl<TopicCardUI, UICtrlMsg::TopicCardUI_Open, UICtrlMsg::TopicCardUI_Close> {
public:
    void OpenSettings();
    void OpenReferralCode();
    void OpenLogin();

private:
    void AddListener() override;
};

}  // namespace ProjectApp
