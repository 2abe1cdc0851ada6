/*
 * Fills the rows of the lobby and handles their clicks. Each controller's `Show` takes the row's
 * entry, sets its picture and binds what a click opens. `RowPictures` names the same pictures
 * without a row, so both sides draw on the same helpers and must stay in step. The claim row also
 * runs a countdown, and until that ends or the stored unlock flag is set, a click leads to the
 * video dialog instead of the card.
 */
#include "app/games/lobby/item_ctrls.h"

#include "app/channel/channel_mgr.h"
#include "app/games/lobby/claim_unlock_dialog_ui.h"
#include "app/protocol/conf.h"
#include "app/protocol/game_messages.h"
#include "app/shell/common/common_global.h"
#include "framework/core/log/log_util.h"
#include "framework/core/time/date_time_mgr.h"
#include "framework/core/time/timer_util.h"
#include "platform/engine/preferences.h"

namespace ProjectApp {
namespace {

using namespace UI::G001_main;

// A message of 0 means that a click opens nothing, and a null event that it reports nothing. The
// raffle banner, for one, opens a page without an event.
struct Banner {
    const char* picture;
    std::uint32_t openMsg = 0;
    const char* event = nullptr;
};

Banner BannerOf(EnterType type) {
    switch (type) {
        case EnterType::invite:
            return {"Sprite/scratch/enter_invite", UICtrlMsg::C_OpenInviteUI, "invite_entry_click"};
        case EnterType::wakeUp:
            return {"Sprite/scratch/enter_wake", UICtrlMsg::C_OpenWakeUpUI, "wakeup_entry_click"};
        case EnterType::raffle:
            return {"Sprite/scratch/enter_raffle", UICtrlMsg::C_OpenRaffleUI};
        // Types without a case of their own end up here, with a picture but no action on a click.
        default:
            return {"Sprite/scratch/enter_fyber"};
    }
}

constexpr const char* kPayPicture = "Sprite/scratch/entry_scratch";

// Design 7, for example, has its picture at "Sprite/scratch/7/img_enter".
std::string DesignPicture(int id) {
    return Format("Sprite/scratch/{0}/img_enter", id);
}

void OpenCard(const Arg& entry) {
    LeaveLobbyFor(UICtrlMsg::DailyScratchPageUI_Open, entry);
}

void ShowGiftSwitch(const com_win_coin_btn& badge) {
    badge.cont_diamond->SetSelectedIndex(CommonGlobal::Instance()->GiftSwitch()
                                             ? com_win_coin_btn::Diamond_giftOn
                                             : com_win_coin_btn::Diamond_giftOff);
}

// A template because the single card and the halves of a double row are different types that share
// the members used here. The click handler holds its own reference to the entry, which keeps alive
// an entry made just for this call.
template <class Card>
void ShowDailyCard(const Ref<Card>& card, const Ref<MainItemBean>& entry) {
    ShowGiftSwitch(*card->item_win);
    card->item_bg->SetURL(DesignPicture(entry->id));
    card->item_bg->onClick.Set(card, [entry] { OpenCard(entry); });
}

}  // namespace

std::vector<std::string> RowPictures(const MainItemBean& entry) {
    switch (entry.enterType) {
        case EnterType::daily_rect:
        case EnterType::claim:
            return {DesignPicture(entry.id)};
        // A double row needs one picture for each of its cards, so the ids 3 and 8 give two paths.
        case EnterType::daily_square: {
            std::vector<std::string> pictures;
            for (const int id : entry.dailySquareIds) pictures.push_back(DesignPicture(id));
            return pictures;
        }
        case EnterType::pay:
            return {kPayPicture};
        default:
            return {BannerOf(entry.enterType).picture};
    }
}

void LeaveLobbyFor(std::uint32_t openMsg, const Arg& args) {
    UICtrlDispatcher::Instance()->Dispatch(openMsg, args);
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::MainUI_Close);
}

void NormalItemCtrl::Show(const Ref<MainItemBean>& entry) {
    const Banner banner = BannerOf(entry->enterType);
    ui->item_bg->SetURL(banner.picture);
    // The banner is copied into the handler because the local one ends with this call; its texts
    // are literals and stay valid.
    ui->item_bg->onClick.Set(this, [banner] {
        if (banner.openMsg != 0) UICtrlDispatcher::Instance()->Dispatch(banner.openMsg);
        if (banner.event) ChannelMgr::Instance()->SendStatisticEvent(banner.event);
    });
}

void PaySquareItemCtrl::Show(const Ref<MainItemBean>&) {
    ShowGiftSwitch(*ui->item_win);
    ui->item_bg->SetURL(kPayPicture);
    ui->text_pay_value->SetText(ToText(CommonGlobal::Instance()->ConfData()->pay_scratcher_price));
    ui->onClick.Set([] {
        LogUtil::Log("点击了购买类刮刮乐");
        LeaveLobbyFor(UICtrlMsg::PayScratchUI_Open);
    });
}

void DailyRectItemCtrl::Show(const Ref<MainItemBean>& entry) {
    ShowDailyCard(ui, entry);
}

// The entry must have at least one id, as `at(0)` throws on an empty list. Each half gets a
// `daily_rect` entry of its own, so a click opens it like a single card.
void DailySquareDoubleItemCtrl::Show(const Ref<MainItemBean>& entry) {
    const std::vector<int>& ids = entry->dailySquareIds;
    ShowDailyCard(ui->left_item, Make<MainItemBean>(ids.at(0), EnterType::daily_rect));
    if (ids.size() > 1) {
        ShowDailyCard(ui->right_item, Make<MainItemBean>(ids[1], EnterType::daily_rect));
    } else {
        // With a single id there is nothing for the right half to show or open.
        ui->right_item->RemoveFromParent();
    }
}

void ClaimRectItemCtrl::Show(const Ref<MainItemBean>& entry) {
    ui->item_bg->SetURL(DesignPicture(entry->id));
    ui->item_bg->onClick.Set(this, &ClaimRectItemCtrl::OnClaimClick);
}

void ClaimRectItemCtrl::SetClaimIncTime(std::int64_t incTime) {
    claimIncTime = incTime;
    // Brings the row up to date now instead of leaving it stale until the first tick.
    refreshUI();
    _timerInfo = TimerUtil::GlobalTimer()->AddLoopTimer(1, {this, &ClaimRectItemCtrl::refreshUI});
}

void ClaimRectItemCtrl::Dispose() {
    // The timer calls `refreshUI`, which uses the row's widgets, so it has to stop before the base
    // class disposes of the row. It is null if no countdown was ever started.
    if (_timerInfo) _timerInfo->Dispose();
    LobbyItemCtrl::Dispose();
}

void ClaimRectItemCtrl::refreshUI() {
    const std::int64_t secondsLeft = DateTimeMgr::Instance()->GetServerCurrTimeInterval(claimIncTime);
    // With 75 seconds left the card is locked unless the flag is 1; at 0 or below it is free
    // whatever the flag says. A flag that was never stored reads as 0.
    canFreePlay = secondsLeft <= 0 || PreferenceStore::Get().GetInt(kClaimUnlockedKey, 0) == 1;
    ui->img_ad->SetVisible(!canFreePlay);
    if (canFreePlay) {
        ui->btn->RemoveFromParent();
    } else {
        ui->btn->text_day->SetText(DateTimeMgr::Instance()->GetIntervalHMSTextEn(secondsLeft));
    }
}

void ClaimRectItemCtrl::OnClaimClick() const {
    if (canFreePlay) return OpenCard(data);
    // Not owned by this row: the list may be built anew while the video runs.
    const auto onAnswer = [entry = data](bool isWatched) {
        if (!isWatched) return;
        // Stored before the card opens, so a row built later also finds it unlocked, even while
        // the countdown is still running.
        PreferenceStore::Get().SetInt(kClaimUnlockedKey, 1);
        OpenCard(entry);
    };
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::ClaimUnlockDialogUI_Open,
                                           Make<ClaimUnlockBean>(Action<bool>(ProcessOwner(), onAnswer)));
}

void ClaimRectItemCtrl::RequestClaimCard() {
    SendRequest<C2S_add_game_cnt>({.game = scratcherType::claim_scratcher, .buy = false, .from = "video"});
}

// Opens the card only if the reply names the claim card with a count above 0. An error, a reply
// without data or another game leaves the lobby as it is.
void ClaimRectItemCtrl::OnS2C_add_game_cnt(const S2C_add_game_cnt& reply) const {
    if (reply.HasError() || !reply.data) return;
    if (reply.data->game == scratcherType::claim_scratcher && reply.data->cnt > 0) OpenCard(data);
}

}  // namespace ProjectApp
