/*
 * Runs one scratch card from the lobby entry to the claimed award. Opening the page stores the
 * entry and asks the server for the award, while the view builds the card with random symbols.
 * Once the foil is cleared, the card calls `ShowAward`, which offers credits, card pieces or cash
 * by the award's type. The paths that claim meet in `C2S_get_scratcher_award`, where `isGetReward`
 * keeps a sent claim from being repeated, and then lead back to the lobby.
 */
#include "app/games/daily_scratch/daily_scratch_page_ui.h"

#include "framework/ui/ui_mgr.h"

#include "app/channel/channel_mgr.h"
#include "app/engagement/topic_cards/topic_card_global.h"
#include "app/games/daily_scratch/scratch_component.h"
#include "app/games/lobby/main_item_bean.h"
#include "app/protocol/account_messages.h"
#include "app/shell/account/info_ctrl.h"
#include "platform/base/text.h"
#include "platform/engine/preferences.h"
#include "platform/engine/random.h"

namespace ProjectApp {
namespace {

/// Every card shows three winning symbols, two pairs and two single ones, in a random order.
ScratchComponent::Symbols initView() {
    // How many of symbols 1 to 5 are still to be dealt, 9 in all. The card must not have more
    // cells than that, or the loop below would never end.
    std::array left{3, 2, 2, 1, 1};
    ScratchComponent::Symbols symbols{};
    for (int& symbol : symbols) {
        do {
            // A symbol that is used up is drawn again: after three 1s its count is 0, so a fourth
            // 1 is rejected.
            symbol = Random::Range(1, static_cast<int>(left.size()) + 1);
        } while (left.at(symbol - 1) == 0);
        --left.at(symbol - 1);
    }
    return symbols;
}

}  // namespace

void DailyScratchPageUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G003_daily_scratch",
            .assetName = "com_daily_scratch",
            .layerType = UILayerType::Normal,
            .openMsg = UICtrlMsg::DailyScratchPageUI_Open,
            .closeMsg = UICtrlMsg::DailyScratchPageUI_Close};
}

void DailyScratchPageUI::OnBind() {
    View::OnBind();
    obj = CreateCardObject("prefab/scratchPrefab");
    const Ref<ScratchComponent> surface = obj->GetComponent<ScratchComponent>();
    const int id = ctrl->DesignId();
    // An entry with id 0 has the pictures of design 1, but the claim and the messages still carry
    // 0.
    surface->setBoxImage(id == 0 ? 1 : id, initView());
    // Runs some time after the foil is cleared, so `ShowAward` checks again that the page is open.
    surface->finish_callback = {ctrl, &DailyScratchPageUICtrl::ShowAward};
    ui->btn_help->onClick.Add(this, &DailyScratchPageUI::OnHelp);
}

void DailyScratchPageUI::OnClose() {
    // `obj` is a weak reference and doesn't own the card, so the card is destroyed explicitly with
    // the page.
    DestroyCardObject(obj.Lock());
}

void DailyScratchPageUI::OnHelp() {
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::DailyScratchHelpUI_Open, ctrl->DesignId());
    ChannelMgr::Instance()->SendStatisticEvent("dailyscratch_help");
}

void DailyScratchPageUICtrl::OnInit() {
    // The foil, which the card copies to be scratched as soon as the page opens.
    UIMgr::Instance()->PreparePicturesAhead({"Sprite/scratch/foil"});
}

void DailyScratchPageUICtrl::OpenUI(const Arg& args) {
    if (IsOpen()) return;
    // Dropped before the new request, so that `ShowAward` can't offer the award of an earlier
    // card.
    award = nullptr;
    if (const Ref<MainItemBean> entry = args.AsRef<MainItemBean>()) {
        // Stored before the page opens, because `OnBind` picks the pictures by `DesignId` and
        // `StartCard` reads the entry's type.
        ItemBean = entry;
        StartCard();
    }
    OpenAnother(args);
    isGetReward = false;
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MainUI_Close);
}

void DailyScratchPageUICtrl::CloseUI(const Arg& args) {
    if (!IsOpen()) return;
    ViewCtrl::CloseUI(args);
    ChannelMgr::Instance()->SendStatisticEvent("dailyscratch_click_back");
}

int DailyScratchPageUICtrl::DesignId() const {
    return ItemBean ? ItemBean->id : 1;
}

void DailyScratchPageUICtrl::ShowAward() {
    if (!IsOpen() || !award) return;
    if (award->type == "credit") {
        ShowCreditAward();
    } else if (award->type == "card_chip") {
        ShowPiecesAward();
    } else if (award->type == "USD") {
        // Cash is claimed only after a watched video. Leaving the offer in another way just
        // returns to the lobby.
        TopicCardGlobal::Instance()->ShowHugeWinView(
            RewardType::cash, WidenDecimal(award->cash_amount), AdsType::Video,
            {this, &DailyScratchPageUICtrl::OnCashVideo}, {}, {this, &DailyScratchPageUICtrl::ReturnToLobby});
    }
}

void DailyScratchPageUICtrl::AddServerListener() {
    ListenServer(&DailyScratchPageUICtrl::OnS2C_scratcher);
}

void DailyScratchPageUICtrl::OnS2C_scratcher(const S2C_scratcher& reply) {
    if (!IsOpen() || reply.HasError() || !reply.data) return;
    // A reply for the other kind of card is ignored, such as one for `claim_scratcher` while a
    // daily card is open. A reply without an award leaves `award` as it was.
    if (reply.data->game == currentType && reply.data->award) award = reply.data->award;
}

void DailyScratchPageUICtrl::StartCard() {
    const EnterType kind = ItemBean->enterType;
    if (kind == EnterType::claim) {
        currentType = scratcherType::claim_scratcher;
        ChannelMgr::Instance()->SendStatisticEvent("claimscratch_unlock");
    } else if (kind == EnterType::daily_rect || kind == EnterType::daily_square) {
        currentType = scratcherType::daily_scratcher;
        ChannelMgr::Instance()->SendStatisticEventWithParam("dailyscratch_click", ToText(ItemBean->id));
    }
    SendRequest<C2S_scratcher>({.game = currentType});
}

void DailyScratchPageUICtrl::ShowCreditAward() {
    const auto offer = [this](AdsType ads, Action<bool> onVideo, Action<bool> onCollect) {
        TopicCardGlobal::Instance()->ShowHugeWinView(RewardType::diamond, award->amount, ads,
                                                     std::move(onVideo), std::move(onCollect),
                                                     {this, &DailyScratchPageUICtrl::ReturnToLobby});
    };
    // The award's flags decide when it is claimed: after a watched video, on collecting, or at
    // once. If both flags are set, the video wins.
    if (award->is_video) {
        offer(AdsType::Video, {this, &DailyScratchPageUICtrl::OnCreditVideo}, {});
    } else if (award->is_interstitial) {
        offer(AdsType::interstitial, {}, {this, &DailyScratchPageUICtrl::C2S_get_scratcher_award});
    } else {
        offer(AdsType::interstitial, {}, {});
        // This already closes the page, so when the win view later calls `ReturnToLobby`, that
        // finds it closed and does nothing.
        C2S_get_scratcher_award();
    }
}

void DailyScratchPageUICtrl::ShowPiecesAward() {
    const Ref<CardReward> pieces = award->card_reward;
    if (!pieces) return;
    // A null id means card 1, and "12" gives 12. Text that is no number yields no value, and then
    // no pieces are given or claimed.
    const std::optional<int> cardId = pieces->card_id.IsNull() ? 1 : ParseInt(pieces->card_id);
    if (!cardId) return;
    TopicCardGlobal::Instance()->InitGetTopicCardProcess(*cardId, pieces->card_amount, {});
    C2S_get_scratcher_award();
}

// A watched video claims and sends the success event before the general one; otherwise only the
// general one is sent.
void DailyScratchPageUICtrl::OnCreditVideo(bool isWatched) {
    const Ref<ChannelMgr> channel = ChannelMgr::Instance();
    if (isWatched) {
        C2S_get_scratcher_award();
        channel->SendStatisticEvent(IsClaimCard() ? "claimscratch_unlock_video_success"
                                                  : "dailyscratch_reward_video_success");
    }
    channel->SendStatisticEvent(IsClaimCard() ? "claimscratch_unlock_video" : "dailyscratch_reward_video");
}

void DailyScratchPageUICtrl::OnCashVideo(bool isWatched) {
    if (isWatched) C2S_get_scratcher_award();
}

void DailyScratchPageUICtrl::C2S_get_scratcher_award() {
    if (!isGetReward) {
        const char* game = IsClaimCard() ? scratcherType::claim_scratcher : scratcherType::daily_scratcher;
        // The flag takes the result of sending. If that fails it stays false, so a later call can
        // try again; once it is true, later calls only refresh the account and return.
        isGetReward = SendRequest<Protocol::C2S_get_scratcher_award>({.game = game, .id = DesignId()});
        if (isGetReward) ReportClaim();
        uiCtrlDispatcher->Dispatch(UICtrlMsg::RemoveDailyScratcherItem, DesignId());
    }
    RequestInfo(C2S_info::field_basic);
    ReturnToLobby();
}

void DailyScratchPageUICtrl::ReportClaim() {
    if (IsClaimCard()) {
        ChannelMgr::Instance()->SendStatisticEvent("claimscratch_unlock_video_claim");
        // Reached only once the claim has been sent, so a failed send leaves the stored claim card
        // and its unlocked state as they were.
        PreferenceStore::Get().SetInt(kClaimIdKey, kNoClaimId);
        PreferenceStore::Get().SetInt(kClaimUnlockedKey, 0);
    } else {
        ChannelMgr::Instance()->SendStatisticEventWithParam("dailyscratch_reward", ToText(DesignId()));
    }
    ctrlDispatcher->Dispatch(CtrlMsg::C2S_get_scratcher_award_MSG);
}

void DailyScratchPageUICtrl::ReturnToLobby() {
    // The bar lies above the flying prize, so the player may have gone back to another page meanwhile.
    if (!IsOpen()) return;
    // Mirrors `OpenUI`, which closes the lobby when the page opens.
    CloseUI();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MainUI_Open);
}

}  // namespace ProjectApp
