/*
 * Draws the page of cards with the player's profile, and turns clicks into requests and messages.
 * The page hands each list item its TopicCardInfo; the item reads the model's object directly, so
 * a redraw shows what TopicCardCtrl last copied in. Between server updates a loop timer redraws
 * the status of the items alone, because production depends on the clock. Messages reach the page
 * through TopicCardUICtrl, which passes them on only while there is a page.
 */
#include "app/engagement/topic_cards/topic_card_ui.h"

#include "app/channel/channel_mgr.h"
#include "app/engagement/invite/invited_wake_up_global.h"
#include "app/engagement/topic_cards/topic_card_model.h"
#include "app/engagement/topic_cards/topic_card_widgets.h"
#include "app/protocol/game_messages.h"
#include "app/shell/common/common_global.h"
#include "app/shell/common/common_load_mgr.h"
#include "app/shell/tables/topic_card_tables.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/time/date_time_mgr.h"
#include "framework/core/time/timer_util.h"

namespace ProjectApp {
namespace {
using UI::G007_topicCard::com_card;
using UI::G007_topicCard::com_cardPieces;
using UI::G007_topicCard::com_topicCard;

// A card can thus show as ready up to about five seconds late.
constexpr float kRefreshSeconds = 5;
}  // namespace

void TopicCardItemGCtrl::OnBind() {
    const Ref<com_cardPieces> face = ui->com_cardPieces;
    // The order matters, since ShowPieces numbers the loaders from 1 in this order.
    pieces = {face->gld_piece_1, face->gld_piece_2, face->gld_piece_3, face->gld_piece_4};
}

void TopicCardItemGCtrl::AddListener() {
    ui->btn_claim->onClick.Add(this, &TopicCardItemGCtrl::ClaimEvent);
    ui->gh_click->onClick.Add(this, &TopicCardItemGCtrl::TopicDetailsEvent);
}

void TopicCardItemGCtrl::SetData(const Arg& data) {
    // Set before the base call, so that a redraw started there already reads the new card. Without
    // a card the item ignores redraws and clicks.
    cardInfo = data.AsRef<TopicCardInfo>();
    GCtrl::SetData(data);
}

void TopicCardItemGCtrl::OnFreshView() {
    if (!cardInfo) return;
    ui->pb_energies->text_lv->SetText(ToText(cardInfo->lv));
    ShowCardPicture(*ui->com_cardPieces->gld_card, *cardInfo);
    SetCardStatus();
    SetCardProgressValue();
}

void TopicCardItemGCtrl::SetCardStatus() {
    if (cardInfo) cardInfo->lv > 0 ? ShowProduction() : ShowPieces();
}

void TopicCardItemGCtrl::ShowPieces() {
    ui->cont_cardStatus->SetSelectedIndex(com_card::Cardstatus_lock);
    ui->com_cardPieces->cont_pieces->SetSelectedIndex(com_cardPieces::Pieces_pieces);
    // With chip 2, numbers 1 and 2 ask for their pictures, and 3 and 4 do not. The name of a
    // picture ends in its number.
    for (int number = 1; const Ref<Loader>& piece : pieces) {
        const std::string picture = Format("piece_{0}_{1}", cardInfo->cardName, number);
        piece->SetURL(number <= cardInfo->chip ? CommonLoadMgr::Instance()->LoadGameVellumUrl(picture) : "");
        ++number;
    }
}

void TopicCardItemGCtrl::ShowProduction() {
    ui->com_cardPieces->cont_pieces->SetSelectedIndex(com_cardPieces::Pieces_card);

    // At an unknown level nothing can be claimed, and the bar stays empty.
    const Ref<CardVO> level = cardInfo->GetCurrentCardVO();
    const std::int64_t elapsed = DateTimeMgr::Instance()->GetServerCurrTimestamp() - cardInfo->last_time;
    // With a coolTime of 300, an elapsed time of 75 gives 25 percent, and 300 or more gives 100
    // and the claim.
    const bool canClaim = level && elapsed >= level->coolTime;
    double percent = canClaim ? 100 : 0;
    // A last_time ahead of the server's clock leaves the bar at 0. The division never meets a
    // coolTime of 0, since an elapsed time above 0 would then be claimable already.
    if (level && !canClaim && elapsed > 0) percent = 100 * static_cast<double>(elapsed) / level->coolTime;

    ui->cont_cardStatus->SetSelectedIndex(canClaim ? com_card::Cardstatus_canClaim
                                                   : com_card::Cardstatus_unlock);
    ui->pb_rewardProgress->SetValue(percent);
}

void TopicCardItemGCtrl::SetCardProgressValue() {
    ShowEnergies(*ui->pb_energies, *cardInfo);
}

void TopicCardItemGCtrl::ClaimEvent() {
    // Nothing changes on the card here; TopicCardCtrl handles the reply.
    if (cardInfo) SendRequest<C2S_get_card_award>({.id = cardInfo->id});
}

void TopicCardItemGCtrl::TopicDetailsEvent() {
    if (!cardInfo) return;
    if (cardInfo->lv > 0) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::TopicDetailsUI_Open, cardInfo);
    } else {
        CommonGlobal::Instance()->ShowTips("The card has not been unlocked");
    }
}

void TopicCardUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G007_topicCard",
            .assetName = "com_topicCard",
            .openMsg = UICtrlMsg::TopicCardUI_Open,
            .closeMsg = UICtrlMsg::TopicCardUI_Close};
}

void TopicCardUI::OnInit() {
    model = ModuleMgr::Instance()->GetModel<TopicCardModel>();
}

void TopicCardUI::OnOpenBefore(const Arg&) {
    // Has to be in place before OnOpen sets the number of items, since the list fills its items
    // through it.
    ui->list_cards->itemRenderer = {this, &TopicCardUI::CardsListRenderer};
    ui->btn_setting->onClick.Add(ctrl, &TopicCardUICtrl::OpenSettings);
    ui->btn_invitedCode->onClick.Add(ctrl, &TopicCardUICtrl::OpenReferralCode);
    ui->btn_login->onClick.Add(ctrl, &TopicCardUICtrl::OpenLogin);
}

void TopicCardUI::OnOpen(const Arg&) {
    SetTopicCardListInfo();
    SetUserInfo();
    timer =
        TimerUtil::GlobalTimer()->AddLoopTimer(kRefreshSeconds, {this, &TopicCardUI::UpdateItemRewardInfo});
}

void TopicCardUI::OnClose() {
    // The loop runs on the global timer, so without this it would go on calling a page that has
    // closed.
    if (timer) timer->Dispose();
}

void TopicCardUI::SetTopicCardListInfo() {
    ui->list_cards->SetItemCount(static_cast<int>(model->topicCardList.size()));
}

void TopicCardUI::SetUserInfo() {
    const Ref<CommonGlobal> account = CommonGlobal::Instance();
    if (const Ref<Texture> head = account->GetUserHead()) {
        ui->com_head->gld_head->SetTexture(head);
    } else {
        ui->com_head->gld_head->SetURL(account->GetDefaultHead());
    }
    ui->text_name->SetText(account->GetUserName());
    ui->cont_invited->SetSelectedIndex(InvitedWakeUpGlobal::Instance()->Invited()
                                           ? com_topicCard::Invited_Invited
                                           : com_topicCard::Invited_notInvited);
    ui->cont_login->SetSelectedIndex(account->LoginFacebookOrGoogleStatus() ? com_topicCard::Login_Login
                                                                            : com_topicCard::Login_notLogin);
}

void TopicCardUI::CardsListRenderer(int index, const Ref<Widget>& item) {
    const std::vector<Ref<TopicCardInfo>>& cards = model->topicCardList;
    // An index past the list gives the item an empty card, which its methods pass over. std::ssize
    // is signed, as index is, so the comparison mixes no signs.
    CtrlOf<TopicCardItemGCtrl>(item)->SetData(index < std::ssize(cards) ? cards.at(index) : nullptr);
}

void TopicCardUI::UpdateItemRewardInfo() {
    for (const Ref<Widget>& item : ui->list_cards->Children())
        CtrlOf<TopicCardItemGCtrl>(item)->SetCardStatus();
}

void TopicCardUICtrl::AddListener() {
    // Waits for the message that TopicCardCtrl sends after copying the numbers, not for
    // Info_Updated, whose listeners may run before the copy.
    Listen(ctrlDispatcher, CtrlMsg::FreshTopicCardInfo, [this] {
        if (ui) ui->SetTopicCardListInfo();
    });
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, [this] {
        if (ui) ui->SetUserInfo();
    });
}

void TopicCardUICtrl::OpenSettings() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::SettingUI_Open);
}

void TopicCardUICtrl::OpenReferralCode() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenReferralCodeUI);
    ChannelMgr::Instance()->SendStatisticEvent("invitecode_click");
}

void TopicCardUICtrl::OpenLogin() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenLoginUI);
    ChannelMgr::Instance()->SendStatisticEvent("login_click");
}

}  // namespace ProjectApp
