/*
 * Plays the fly-in of rewards, one overlay for each request. The controller makes the overlay and
 * lists it; on opening, the overlay aims the icons, prepares the figure, lifts the target and
 * starts the transition, whose hooks then drive the sounds, the count and the end. Closing undoes
 * the layer changes, lands the balance and runs the request's callback, in that order. The count
 * itself belongs to the controller, because it may still run when the overlay has gone.
 */
#include "app/rewards/flying_reward/reward_transition_ui.h"

#include "app/rewards/flying_reward/balance_on_show.h"
#include "framework/content/media/audio_mgr.h"
#include "framework/core/text/unit_convert_util.h"
#include "framework/ui/ui_mgr.h"
#include "platform/animation/tween.h"
#include "platform/base/format.h"
#include "platform/toolkit/text_field.h"

namespace ProjectApp {
namespace {

constexpr int kIconCount = 7;

Ref<BaseUI> CurrencyBar() {
    return UIMgr::Instance()->GetDynamicUI("BasicInfoUI");
}

}  // namespace

void RewardTransitionUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C506_rewardAni",
            .assetName = "com_rewardAni",
            .layerType = UILayerType::Animation,
            .isTickUpdate = true,
            .isNeedUIMask = CommonConst::Get().RewardUIIsNeedMask};
}

void RewardTransitionUI::OnOpenBefore(const Arg&) {
    ui->tra_rewardAni->SetHook("EndAni", {this, &RewardTransitionUI::End});
}

void RewardTransitionUI::OnOpen(const Arg& args) {
    const Ref<RewardTrasitionInfo> flight = args.AsRef<RewardTrasitionInfo>();
    // With nothing to fly, the mask would block the screen for good.
    if (!flight) return End();
    callBack = flight->callback;
    if (flight->CountsTheBalance()) {
        // This hold and `landing` are set together, and `OnClose` calls `Land` only when `landing`
        // has a value, so each hold taken here is given back by one landing. A flight that skips
        // this branch must leave the holds alone.
        BalanceOnShow::Instance()->Hold();
        landing = flight->newValue;
    }
    AimIcons(*flight);
    PrepareCounter(flight);
    Lift(flight->highestObject.Lock());
    ui->tra_rewardAni->Play();
}

void RewardTransitionUI::AimIcons(const RewardTrasitionInfo& flight) {
    const std::string sound = flight.audio.empty() ? RewardConst::rewardAudio : flight.audio;
    const std::string picture = flight.GetRewardURL();
    // The hooks and loaders are numbered from 1, so the names run from "endMove1" and
    // "gld_reward1" to "endMove7" and "gld_reward7". They must match the names in the asset.
    for (int icon = 1; icon <= kIconCount; ++icon) {
        const std::string arrival = "endMove" + ToText(icon);
        ui->tra_rewardAni->SetValue(arrival, flight.GetPossition());
        // The hook fires long after this method has returned, so it keeps its own copy of the
        // sound's name.
        ui->tra_rewardAni->SetHook(arrival,
                                   {this, [sound] { AudioMgr::Instance()->PlayDynamicEffect(sound); }});
        ui->Child<Loader>("gld_reward" + ToText(icon))->SetURL(picture);
    }
}

void RewardTransitionUI::PrepareCounter(const Ref<RewardTrasitionInfo>& flight) {
    const Ref<TextField> figure = flight->GetTextField();
    if (!figure) return;
    // The start value is shown at once, but the count waits for the "startMove" hook. For a flight
    // from 100 to 150 the figure stands at 100 until then.
    figure->SetText(UnitConvertUtil::ConvertIntUnit(flight->lastValue));
    ui->tra_rewardAni->SetHook("startMove", {this, [this, figure, flight] { ctrl->Count(figure, flight); }});
}

void RewardTransitionUI::Lift(const Ref<Widget>& highestObject) {
    if (highestObject) {
        liftedObjects.push_back(highestObject);
        UIMgr::Instance()->SetUIObjectLayer(UILayerType::System, liftedObjects);
    } else {
        // `OnClose` puts the bar back on the Top layer whichever branch ran here.
        UIMgr::Instance()->SetUILayer(CurrencyBar(), UILayerType::Animation);
    }
}

// Goes through the controller, which must drop the overlay from its list as well as close it.
void RewardTransitionUI::End() {
    ctrl->CloseUI(RefOf(this));
}

void RewardTransitionUI::OnClose() {
    UIMgr::Instance()->ResetUIObjectLayer(std::exchange(liftedObjects, {}));
    UIMgr::Instance()->SetUILayerToTop(CurrencyBar(), UILayerType::Top);
    // Comes before the callback, so code that runs there finds the hold already given back. The
    // exchange empties `landing`, so one hold cannot be returned twice.
    if (const std::optional<double> figure = std::exchange(landing, std::nullopt))
        BalanceOnShow::Instance()->Land(*figure);
    std::exchange(callBack, nullptr)();
}

void RewardTransitionUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::C_OpenRewardTrasitionUI, &BaseUICtrl::OpenUI);
    Listen(uiCtrlDispatcher, UICtrlMsg::C_CloseRewardTrasitionUI, &BaseUICtrl::CloseUI);
    Listen(ctrlDispatcher, CtrlMsg::SetRewardConst, &RewardTransitionUICtrl::SetRewardConst);
}

void RewardTransitionUICtrl::OpenUI(const Arg& args) {
    const auto overlay = Make<RewardTransitionUI>(RefOf<BaseUICtrl>(this));
    // Listed before it opens, since `OnOpen` may end at once when there is nothing to fly.
    // `CloseUI` then finds the entry to erase; added afterwards, a closed overlay would stay in
    // the list.
    uis.push_back(overlay);
    overlay->Open(args);
}

void RewardTransitionUICtrl::CloseUI(const Arg& args) {
    const Ref<RewardTransitionUI> overlay = args.AsRef<RewardTransitionUI>();
    if (!overlay) return;
    // The local reference keeps the overlay alive for `Close` after the list has let go of it.
    std::erase(uis, overlay);
    overlay->Close();
}

void RewardTransitionUICtrl::Count(const Ref<TextField>& figure, const Ref<RewardTrasitionInfo>& flight) {
    // Two tweens on one figure would write to it in turn, and it would jump between their values.
    if (const Ref<Tween> earlier = textFieldTweenerDic.GetOr(figure)) earlier->Kill();
    // Every page brings new figures, whose entries would pile up.
    for (const Weak<TextField>& counted : textFieldTweenerDic.Keys()) {
        if (!counted) textFieldTweenerDic.Remove(counted);
    }
    // The plain pointer adds no owner to the figure, whose weak key empties once its last owner is
    // gone. The request is held by reference, since `lastValue` is written at every step.
    const auto show = [text = figure.Get(), flight](double value) {
        flight->lastValue = value;
        text->SetText(UnitConvertUtil::ConvertIntUnit(value));
    };
    textFieldTweenerDic.Set(
        figure, Tween::To(flight->lastValue, flight->newValue, RewardConst::textTime, {figure, show}));
}

// Records where the currency bar has its icons and figures, which requests without a target or a
// figure of their own fall back on.
void RewardTransitionUICtrl::SetRewardConst(const Arg& args) {
    const Ref<RewardDefaultConst> bar = args.AsRef<RewardDefaultConst>();
    if (!bar) return;
    RewardConst& defaults = RewardConst::Get();
    defaults.S_CoinPos = bar->coinPos;
    defaults.S_CoinText = bar->text_coin;
    defaults.S_DiamondsPos = bar->diamondPos;
    defaults.S_DiamondsText = bar->text_diamond;
}

}  // namespace ProjectApp
