/*
 * Runs the strip at the top of the screen, which has one face for MainUI and another for the other
 * pages of the normal layer. BindFace points the shared members at the face on show and the
 * setters write through them, so a change of face must rebind first and then repaint through
 * OnOpen. The controller listens for changes of account, level, coins, credit and page, and passes
 * them on only while the strip is open. Update drives the card countdown, and SetRewardConst
 * reports where the current icons and figures are.
 */
#include "app/engagement/currency_bar/basic_info_ui.h"

#include <algorithm>

#include "app/channel/channel_mgr.h"
#include "app/rewards/flying_reward/balance_on_show.h"
#include "app/shell/account/info_ctrl.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/common/common_global.h"
#include "framework/core/dispatch/preferences_dispatcher.h"
#include "framework/core/text/unit_convert_util.h"
#include "framework/core/time/date_time_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "platform/animation/tween.h"
#include "platform/base/text.h"
#include "platform/toolkit/progress_bar.h"

namespace ProjectApp {
namespace {

using namespace UI::CS609_basicInfo;

/// How long the redeem bubble stays away after a tap.
constexpr std::int64_t kRedeemTitleRestSeconds = 43200;
constexpr float kLevelBarSeconds = 1;

// With the gift switch on, diamonds lead to the redeem popup, otherwise to the invitations.
void OnDiamondClick() {
    const bool hasGifts = CommonGlobal::Instance()->GiftSwitch();
    UICtrlDispatcher::Instance()->Dispatch(hasGifts ? UICtrlMsg::C_OpenRedeemUI : UICtrlMsg::C_OpenInviteUI);
    ChannelMgr::Instance()->SendStatisticEvent("basicInfo_diamond_btn_click");
}

void OnCashClick() {
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenRedeemUI);
    ChannelMgr::Instance()->SendStatisticEvent("sbasicInfo_cash_btn_click");
}

void OnCoinClick() {
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::OpenSpin);
    ChannelMgr::Instance()->SendStatisticEvent("basicInfo_coin_btn_click");
}

void OnLevelClick() {
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::OpenSetting);
}

}  // namespace

void BasicInfoUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS609_basicInfo",
            .assetName = "com_basicInfo",
            .layerType = UILayerType::Top,
            .isTickUpdate = true};
}

// A template because the two faces are separate generated types that merely share these member
// names. A further face must offer the same five.
template <class Face>
void BasicInfoUI::BindFace(const Face& face) {
    cont_uiStatus = face.cont_uiStatus;
    img_diamond = face.img_diamonds;
    text_diamonds = face.text_diamond;
    text_cash = face.text_cash;
    text_symol = face.text_symol;
}

void BasicInfoUI::OnBind() {
    View::OnBind();
    const com_propertyInfo& face = *ui->com_Info;
    BindFace(face);
    // Looked up by name because the generated type does not declare them. A missing child leaves
    // its member null, so later uses must test for that. These members stay with the lobby's face
    // whichever face is on show.
    img_coin = face.FindChild("img_coin");
    text_coin = face.FindChild("text_coin").As<TextField>();
    text_level = face.FindChild("text_level").As<TextField>();
    pb_lv = face.FindChild("pb_lv").As<ProgressBar>();
}

// Wires both faces at once. SetTitleContent repaints through OnOpen and not through this method,
// so changing pages does not add the handlers again.
void BasicInfoUI::OnOpenBefore(const Arg&) {
    const com_propertyInfo& home = *ui->com_Info;
    home.btn_diamond->onClick.Add(&OnDiamondClick);
    home.btn_cash->onClick.Add(&OnCashClick);
    home.btn_redeemTitle->onClick.Add(this, &BasicInfoUI::OnRedeemTitleClick);
    if (const Ref<Widget> btn_coin = home.FindChild("btn_coin")) btn_coin->onClick.Add(&OnCoinClick);
    if (const Ref<Widget> btn_lv = home.FindChild("btn_lv")) btn_lv->onClick.Add(&OnLevelClick);

    const com_titleInfo& titled = *ui->com_titleInfo;
    titled.btn_diamond->onClick.Add(&OnDiamondClick);
    titled.btn_cash->onClick.Add(&OnCashClick);
    titled.btn_back->onClick.Add(UIMgr::Instance(), &UIMgr::OpenBeforeNormalUI);
}

// Serves both the opening and each change of face, so everything called here must bear being
// repeated.
void BasicInfoUI::OnOpen(const Arg&) {
    SetDiamondInfo();
    SetRedeemTitleStatus();
    SetLevelInfo();
    SetCoinInfo();
    SetCashInfo();
    SetUIStatusInfo();
    SetRewardConst();
}

void BasicInfoUI::SetTitleContent(const BaseUI& page) {
    if (page.uiName == "MainUI") {
        BindFace(*ui->com_Info);
        ui->cont_showStatus->SetSelectedIndex(com_basicInfo::Showstatus_propertyInfo);
    } else {
        BindFace(*ui->com_titleInfo);
        ui->cont_showStatus->SetSelectedIndex(com_basicInfo::Showstatus_titleInfo);
    }
    OnOpen({});
    // The name is put in capitals before the letters are removed, so "InviteUI" becomes "INVITEUI"
    // and then "INVITE". The title is written even while the lobby's face hides it.
    ui->com_titleInfo->text_title->SetText(ReplaceAll(ToUpper(page.uiName), "UI", ""));
}

void BasicInfoUI::SetDiamondInfo() {
    // The fraction is cut off before the unit conversion: 99.9 diamonds are converted as 99.
    text_diamonds->SetText(
        UnitConvertUtil::ConvertIntUnit(TruncateToInt(BalanceOnShow::Instance()->Diamonds())));
}

void BasicInfoUI::SetCashInfo() {
    text_cash->SetText(CommonGlobal::Instance()->CashString());
    text_symol->SetText(CommonGlobal::Instance()->Symol());
}

void BasicInfoUI::SetCoinInfo() {
    if (text_coin) text_coin->SetText(CommonGlobal::Instance()->CoinsString());
}

void BasicInfoUI::SetUIStatusInfo() {
    // The switch value is used directly as the page index, so the controller's pages must keep the
    // order of those values.
    cont_uiStatus->SetSelectedIndex(CommonGlobal::Instance()->GiftSwitchInt());
}

void BasicInfoUI::SetRewardConst() {
    // Positions and fields belong to the face bound at this moment, so they have to be sent again
    // after each rebinding. Without a coin icon the position is a default Vec2, and text_coin may
    // be null.
    const RewardDefaultConst targets = {.coinPos = img_coin ? img_coin->LocalToRoot() : Vec2(),
                                        .text_coin = text_coin,
                                        .diamondPos = img_diamond->LocalToRoot(),
                                        .text_diamond = text_diamonds};
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::SetRewardConst, Make<RewardDefaultConst>(targets));
}

void BasicInfoUI::SetRedeemTitleStatus() {
    const Ref<CommonGlobal> account = CommonGlobal::Instance();
    // After a tap at second 100000 the bubble may return from second 143200 on, when this
    // difference is no longer below the stored time. An early return leaves the bubble as it
    // stands and does not close it.
    const std::int64_t restedSince = DateTimeMgr::Instance()->GetCurrTimestamp() - kRedeemTitleRestSeconds;
    if (!account->GiftSwitch() || restedSince < PreferencesMgr::Instance()->LastRedeemTitleTime()) return;
    ui->com_Info->cont_RedeemTitle->SetSelectedIndex(
        account->CanRedeemCash() ? com_propertyInfo::Redeemtitle_show : com_propertyInfo::Redeemtitle_close);
}

void BasicInfoUI::OnRedeemTitleClick() {
    if (!CommonGlobal::Instance()->GiftSwitch()) return;
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenRedeemUI, RedeemType::cash);
    // Closed here directly, because SetRedeemTitleStatus returns early during the rest period and
    // would leave the bubble on show.
    ui->com_Info->cont_RedeemTitle->SetSelectedIndex(com_propertyInfo::Redeemtitle_close);
    PreferencesMgr::Instance()->SetLastRedeemTitleTime(DateTimeMgr::Instance()->GetCurrTimestamp());
}

// The first call sets level and bar without animation. Later, going from level 3 at 80 to level 4
// at 20 runs the bar from 80 to 100, changes the figure to 4 and then runs the bar back from 100
// to 20. With no rise in level, the bar moves straight to the new progress.
void BasicInfoUI::SetLevelInfo() {
    if (!pb_lv) return;
    const int level = PreferencesMgr::Instance()->Level();
    const int progress = PreferencesMgr::Instance()->Level_progress();
    if (lastLevel == 0) {
        ShowLevel();
        pb_lv->SetValue(progress);
    } else if (level > lastLevel) {
        // The progress is the one read when the rise was noticed, while ShowLevel reads the level
        // afresh once the bar is full.
        const auto onFull = [this, progress] {
            ShowLevel();
            TweenLevelBar(progress);
        };
        TweenLevelBar(100)->OnComplete({this, onFull});
    } else {
        TweenLevelBar(progress);
    }
    // Keeps the highest level seen, so a lower reading in between does not make the same rise play
    // twice.
    lastLevel = std::max(lastLevel, level);
}

// Starts from the value the bar has now. The caller must have made sure that pb_lv exists, as
// SetLevelInfo does.
Ref<Tween> BasicInfoUI::TweenLevelBar(double to) {
    return Tween::To(pb_lv->Value(), to, kLevelBarSeconds, {pb_lv, &ProgressBar::SetValue});
}

void BasicInfoUI::ShowLevel() {
    if (text_level) text_level->SetText(ToText(PreferencesMgr::Instance()->Level()));
}

void BasicInfoUI::StartCountdown(const Ref<CardExpireInfo>& countdown) {
    // Kept even if the target has already passed: the countdown stays hidden, and a later Update
    // runs the callback.
    cardExpire = countdown;
    const bool isAhead = DateTimeMgr::Instance()->GetServerCurrTimeInterval(countdown->targetTime) > 0;
    ui->com_Info->cont_cardExpire->SetSelectedIndex(isAhead ? com_propertyInfo::Cardexpire_start
                                                            : com_propertyInfo::Cardexpire_close);
}

void BasicInfoUI::Update() {
    if (!cardExpire || cardExpire->targetTime <= 0) return;
    const std::int64_t leadTime = DateTimeMgr::Instance()->GetServerCurrTimeInterval(cardExpire->targetTime);
    SetCardExpireText(std::max<std::int64_t>(leadTime, 0));
    // At exactly zero the text shows no time left and the countdown goes on. The callback runs at
    // the first negative interval, such as -1, for which the text is still held at zero.
    if (leadTime >= 0) return;
    // Dropped first, so that a countdown which the callback starts is kept and runs.
    std::exchange(cardExpire, nullptr)->callback();
    // A countdown started by the callback has already chosen its own page in StartCountdown, which
    // closing here would undo.
    if (!cardExpire) ui->com_Info->cont_cardExpire->SetSelectedIndex(com_propertyInfo::Cardexpire_close);
}

void BasicInfoUI::SetCardExpireText(std::int64_t secondsLeft) {
    ui->com_Info->text_cardDownTime->SetText(DateTimeMgr::Instance()->GetIntervalHMSTextEn(secondsLeft));
}

void BasicInfoUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_StartBefore, &BaseUICtrl::OpenUI);
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, &BasicInfoUICtrl::RefreshBasicInfo);
    Listen(ctrlDispatcher, UICtrlMsg::RefreshDailyScratchCountdown,
           &BasicInfoUICtrl::RefreshDailyScratchCountdown);
    // Preferences are announced by value type: level and progress come from the int dispatcher,
    // coins from the double one.
    for (const char* key : {PreferencesMsg::level, PreferencesMsg::level_progress})
        Listen(PreferencesDispatcher<int>::Instance(), key, &BasicInfoUICtrl::RefreshLevelInfo);
    Listen(PreferencesDispatcher<double>::Instance(), PreferencesMsg::coin,
           &BasicInfoUICtrl::RefreshCoinInfo);
    Listen(ModelDispatcher::Instance(), ModelMsg::Database_UpdateCredit,
           &BasicInfoUICtrl::RefreshDiamondInfo);
    Listen(AppDispatcher::Instance(), AppMsg::UIEvent_UIOpen, &BasicInfoUICtrl::SetTitleContent);
}

void BasicInfoUICtrl::RefreshBasicInfo() {
    if (!IsOpen()) return;
    ui->SetUIStatusInfo();
    RefreshCashInfo();
    // Comes last, so that positions are read after the status page and the cash text have been
    // set.
    ui->SetRewardConst();
}

void BasicInfoUICtrl::RefreshDiamondInfo() {
    if (!IsOpen()) return;
    // While the balance on show is held, the figure is left alone, but the redeem bubble still
    // follows the new credit.
    if (!BalanceOnShow::Instance()->IsHeld()) ui->SetDiamondInfo();
    ui->SetRedeemTitleStatus();
}

void BasicInfoUICtrl::RefreshCashInfo() {
    if (IsOpen()) ui->SetCashInfo();
}

void BasicInfoUICtrl::RefreshCoinInfo() {
    if (IsOpen()) ui->SetCoinInfo();
}

void BasicInfoUICtrl::RefreshLevelInfo() {
    if (IsOpen()) ui->SetLevelInfo();
}

void BasicInfoUICtrl::RefreshDailyScratchCountdown(const Arg& args) {
    const Ref<CardExpireInfo> countdown = args.AsRef<CardExpireInfo>();
    if (!countdown || !IsOpen()) return;
    // The callback is replaced in the received object itself. The former one is captured by value
    // before the assignment, since calling countdown->callback from inside would call itself
    // without end. It runs first, and then fresh account info is requested.
    countdown->callback = {this, [former = countdown->callback] {
                               former();
                               RequestInfo(C2S_info::field_basic);
                           }};
    ui->StartCountdown(countdown);
}

void BasicInfoUICtrl::SetTitleContent(const Arg& openedView) {
    const Ref<BaseUI> view = openedView.AsRef<BaseUI>();
    // Popups on other layers leave the face alone, and so does the strip's own opening, as it lies
    // on the top layer.
    if (IsOpen() && view && view->uiInfo.layerType == UILayerType::Normal) ui->SetTitleContent(*view);
}

}  // namespace ProjectApp
