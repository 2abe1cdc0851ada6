/*
 * Runs the page where the player picks one of three eggs and a watched video breaks it. Opening
 * the view requests the prize, and the controller keeps the server's reply in `eggReward`. A click
 * leads through `EggsClickEvent`, the video and `Smash` to `ShowRewardAfter`, which waits for the
 * breaking animation. `showRewardInfo` then opens the big-win pop-up or the card pop-ups, and
 * `C2S_egg_award` claims the prize. `ReturnToLobby` is the shared way out after a claim, a
 * refusal, an error or an opening without a prize.
 */
#include "app/games/golden_eggs/golden_eggs_ui.h"

#include "app/channel/channel_mgr.h"
#include "app/engagement/topic_cards/topic_card_global.h"
#include "app/protocol/conf.h"
#include "app/protocol/game_messages.h"
#include "app/shell/common/common_global.h"
#include "app/shell/common/common_load_mgr.h"
#include "framework/content/media/audio_mgr.h"
#include "framework/content/resources/asset_loader.h"
#include "framework/core/log/log_util.h"
#include "framework/core/text/string_extend.h"
#include "framework/core/time/timer_util.h"
#include "platform/animation/particles.h"
#include "platform/animation/skeleton.h"
#include "platform/engine/object_template.h"
#include "platform/engine/random.h"

namespace ProjectApp {
namespace {

using UI::G005_knocking_eggs::com_golden_eggs;
using UI::G005_knocking_eggs::com_reward;

constexpr int kEggCount = 3;
constexpr int kPrizeCount = 4;
constexpr float kShakeInterval = 5;
constexpr int kShakePlays = 2;
/// The most diamonds that a single gem stands for.
constexpr int kSmallDiamondPrize = 100;

// Clip names count from 1 and eggs from 0, so egg 0 plays "shake_01" and egg 2 "shake_03".
std::string ShakeOf(int egg) {
    return Format("shake_0{0}", egg + 1);
}

/// Null for a kind without a picture.
const char* IconOf(const GoldEggReward& prize) {
    if (prize.rewardType == "card") return "img_card";
    if (prize.rewardType == "card_pieces") return "img_piece";
    if (prize.rewardType != "diamonds") return nullptr;
    // The limit itself still gets the small picture: 100 shows "img_diamond100", 101 shows
    // "img_diamond200".
    return prize.reward <= kSmallDiamondPrize ? "img_diamond100" : "img_diamond200";
}

}  // namespace

void GoldenEggsUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G005_knocking_eggs",
            .assetName = "com_golden_egg",
            .layerType = UILayerType::Normal,
            .openMsg = UICtrlMsg::GoldenEggsUI_Open,
            .closeMsg = UICtrlMsg::GoldenEggsUI_Close};
}

// The prize rows come from the configuration, so they are drawn without waiting for the server.
// The reply to the request goes to the controller, not to this view.
void GoldenEggsUI::OnOpenBefore(const Arg&) {
    ui->com_eggs->list_reward->itemRenderer = {this, &GoldenEggsUI::RenderPrize};
    ui->com_eggs->list_reward->SetItemCount(kPrizeCount);
    InitEggsAnimation();
    // The loop runs on the global timer, so `OnClose` has to end it along with the page.
    timerInfo = TimerUtil::GlobalTimer()->AddLoopTimer(kShakeInterval, {this, &GoldenEggsUI::ShakeRandomEgg});
    SendRequest<C2S_golden_egg>();
}

void GoldenEggsUI::OnClose() {
    if (timerInfo) timerInfo->Dispose();
}

// Copes with fewer configured prizes than rows: with three prizes, index 3 finds none and its row
// is hidden. A prize of a kind without a picture still shows its amount.
void GoldenEggsUI::RenderPrize(int index, const Ref<Widget>& row) {
    const Ref<Conf> conf = CommonGlobal::Instance()->ConfData();
    const std::vector<Ref<GoldEggReward>>& prizes = ItemsOf(conf->gold_egg_reward);
    const Ref<GoldEggReward> prize = index < std::ssize(prizes) ? prizes.at(index) : nullptr;
    if (!prize) return row->SetVisible(false);

    const Ref<com_reward> item = row.Cast<com_reward>();
    item->text_reward->SetText("x" + ToText(prize->reward));
    if (const char* icon = IconOf(*prize)) {
        item->gld_reward->SetURL(CommonLoadMgr::Instance()->LoadGameVellumUrl(icon));
    }
}

// `RenderEgg` appends to `effSmash` and `animEggs`, which are later read by egg index. Each row
// must therefore be rendered once, in the order 0, 1, 2.
void GoldenEggsUI::InitEggsAnimation() {
    const Ref<List> eggs = ui->com_eggs->list_eggs;
    eggs->itemRenderer = {this, &GoldenEggsUI::RenderEgg};
    eggs->onClickItem.Add(this, &GoldenEggsUI::EggsClickEvent);
    eggs->SetItemCount(kEggCount);
}

void GoldenEggsUI::RenderEgg(int index, const Ref<Widget>& row) {
    const Ref<com_golden_eggs> item = row.Cast<com_golden_eggs>();
    LogUtil::LogWarning(Format("敲金蛋初始化：index={0}", index));
    // The row with the index `Eggs_egg_center` keeps the page its template starts with; the others
    // select the page of their own index.
    if (index != com_golden_eggs::Eggs_egg_center) {
        LogUtil::LogFormat("敲金蛋控制器：index={0}", index);
        item->cont_eggs->SetSelectedIndex(index);
    }

    item->gg_smash->Wrap(loader()->SyncLoadTemplate("Prefab/Eff_smash")->Instantiate());
    item->gg_skeleton->Wrap(loader()->SyncLoadTemplate("Prefab/Eff_eggs")->Instantiate());
    item->gld_egg->SetVisible(false);
    item->gld_ribbon->SetVisible(false);

    effSmash.push_back(item->gg_smash->Wrapped()->GetComponent<ParticleEmitter>());
    animEggs.push_back(item->gg_skeleton->Wrapped()->GetComponent<Skeleton>());
    // The burst has to wait for `Knock`, while the egg shakes right away as a greeting.
    effSmash.back()->Stop();
    animEggs.back()->Play(ShakeOf(index), kShakePlays);
    // The skeleton's one event is the blow that bursts the shell.
    animEggs.back()->onEvent.Add(this, [this, index] { Knock(index); });
}

void GoldenEggsUI::ShakeRandomEgg() {
    const int index = Random::Range(0, kEggCount);
    // An egg that is breaking or broken must not be shaken, so this tick passes without a shake;
    // no other egg is drawn in its place.
    if (index == brokenEgg) return;
    LogUtil::LogFormat("定时器定时动画：index={0}  :{1}", index, ShakeOf(index));
    animEggs.at(index)->Play(ShakeOf(index), kShakePlays);
}

// A click alone breaks nothing. `brokenEgg` stays at -1 until a video has been watched, so after
// an abandoned one the player can click any egg again.
void GoldenEggsUI::EggsClickEvent(const Ref<Widget>& row) {
    if (brokenEgg >= 0) return;
    const int index = ui->com_eggs->list_eggs->ItemIndexOf(row);
    LogUtil::LogFormat("敲金蛋点击：index={0}", index);
    Knock(index);
    ChannelMgr::Instance()->ShowVideoAd({this, [this, index](bool isWatched) {
                                             if (isWatched) Smash(index);
                                         }});
    ChannelMgr::Instance()->SendStatisticEvent("goldegg_click_video");
}

// Serves both the click and the skeleton's event, so the sound and the burst come at the click and
// again when the animation strikes.
void GoldenEggsUI::Knock(int index) {
    AudioMgr::Instance()->PlayDynamicEffect(GameAudioConst::OpenEgg);
    effSmash.at(index)->Play();
}

void GoldenEggsUI::Smash(int index) {
    // A video can end after the page has closed or another egg has broken, and its result is then
    // dropped. `brokenEgg` never returns to -1, so one view breaks at most one egg.
    if (isClose || brokenEgg >= 0) return;
    LogUtil::Log("看视频成功，播放金蛋破碎效果");
    ChannelMgr::Instance()->SendStatisticEvent("goldegg_click_video_success");
    brokenEgg = index;
    // The wait is taken from the clip that has just started, so the reward follows the end of the
    // animation even if the clip's length changes.
    ctrl->ShowRewardAfter(animEggs.at(index)->Play(Format("smash_0{0}", index + 1))->duration);
}

void GoldenEggsUICtrl::AddServerListener() {
    ListenServer(&GoldenEggsUICtrl::OnS2CGlodenEggResp);
    ListenServer(&GoldenEggsUICtrl::OnS2CEggRewardResp);
}

// The old prize and flag are cleared before the base class opens the page, because opening sends
// the request whose reply fills `eggReward`.
void GoldenEggsUICtrl::OpenUI(const Arg& args) {
    if (IsOpen()) return;
    eggReward = nullptr;
    isShowingPieces_ = false;
    ++visit_;
    ViewCtrl::OpenUI(args);
    ChannelMgr::Instance()->SendStatisticEvent("goldegg_entry_click");
}

void GoldenEggsUICtrl::CloseUI(const Arg&) {
    if (!IsOpen()) return;
    ViewCtrl::CloseUI();
    ChannelMgr::Instance()->SendStatisticEvent("goldegg_entry_click");
}

// Without a prize there is nothing to play for, so an error ends the game at once. A reply without
// data leaves `eggReward` null, which `showRewardInfo` treats as no prize.
void GoldenEggsUICtrl::OnS2CGlodenEggResp(const S2C_golden_egg& reply) {
    if (reply.HasError()) {
        LogUtil::LogFormat("OnS2CEggRewardResp: err {0}", reply.err.Str());
        Finish(reply.err);
    } else {
        eggReward = reply.data;
    }
}

// For diamonds the reply ends the game. For pieces a success is ignored here, while an error
// leaves at once; `OnPiecesShown` then finds the page closed, or the flag reset by a new opening,
// and changes nothing.
void GoldenEggsUICtrl::OnS2CEggRewardResp(const S2C_egg_award& reply) {
    // Pieces go back to the lobby when their pop-ups have closed.
    if (!isShowingPieces_ || reply.HasError()) Finish(reply.err);
}

void GoldenEggsUICtrl::Finish(const std::string& error) {
    if (!error.empty()) CommonGlobal::Instance()->ShowTips(error);
    LogUtil::Log("OnS2CEggRewardResp:敲金蛋奖励领取返回");
    ReturnToLobby();
}

void GoldenEggsUICtrl::ShowRewardAfter(float seconds) {
    TimerUtil::GlobalSimpleTimer()->AddTimer(
        seconds, {this, [this, visit = visit_] {
                      // A timer started in visit 4 holds 4. Closing the page leaves `visit_` at 4
                      // and the prize still shows; opening it again makes it 5 and the timer does
                      // nothing.
                      if (visit != visit_) return;
                      showRewardInfo();
                      ChannelMgr::Instance()->SendStatisticEvent("goldegg_click_reward_claim");
                  }});
}

void GoldenEggsUICtrl::showRewardInfo() {
    // Taking the prize out of the field means that it can be shown only once.
    const Ref<S2C_golden_egg_data> prize = std::exchange(eggReward, nullptr);
    if (prize && prize->type == "credit") {
        TopicCardGlobal::Instance()->ShowHugeWinView(RewardType::diamond, prize->amount, AdsType::Null, {},
                                                     {this, &GoldenEggsUICtrl::OnDiamondsCollected},
                                                     {this, &GoldenEggsUICtrl::OnDiamondsDeclined});
    } else if (prize && prize->card_reward) {
        // Set before the pop-ups and the request start, since both `OnPiecesShown` and the award
        // reply decide by this flag who returns to the lobby.
        isShowingPieces_ = true;
        TopicCardGlobal::Instance()->InitGetTopicCardProcess(
            StringExtend::ToInt(prize->card_reward->card_id.Str()), prize->card_reward->card_amount,
            {this, &GoldenEggsUICtrl::OnPiecesShown});
        // Cards are claimed as their pop-ups open, whereas diamonds are claimed only when the
        // player collects them.
        SendRequest<C2S_egg_award>();
    } else {
        ReturnToLobby();
    }
}

// The page stays until the award reply arrives, and `Finish` then leaves it.
void GoldenEggsUICtrl::OnDiamondsCollected() {
    LogUtil::Log("领取敲金蛋奖励");
    SendRequest<C2S_egg_award>();
}

// Nothing is claimed here, so there is no reply to wait for.
void GoldenEggsUICtrl::OnDiamondsDeclined() {
    LogUtil::Log("领取敲金蛋奖励closeCallback");
    ReturnToLobby();
}

void GoldenEggsUICtrl::OnPiecesShown() {
    if (std::exchange(isShowingPieces_, false)) ReturnToLobby();
}

// An opening can reach this more than once, for example from a reply and from a pop-up's callback.
// The first call closes the page and later ones stop at the check, so the lobby is opened once.
void GoldenEggsUICtrl::ReturnToLobby() {
    if (!IsOpen()) return;
    CloseUI();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::MainUI_Open);
}

}  // namespace ProjectApp
