/*
 * Plays one paid card from its numbers to its prize. The view makes the card object and gives its
 * fourteen foils a common callback, while the controller asks the server for the numbers. The
 * reply fills the cells and places unseen rings on the matches; the last cleared foil shows the
 * rings and, after a pause, calls getReward. S2CPayScratcherData carries the prize between those
 * two events. isGetReward is set once the claim has gone out, and it stops a second claim and
 * helps decide which page follows.
 */
#include "app/games/pay_scratch/pay_scratch_main_ui.h"

#include <algorithm>

#include "app/channel/channel_mgr.h"
#include "app/engagement/topic_cards/topic_card_global.h"
#include "app/games/pay_scratch/pay_scratch_component.h"
#include "app/shell/account/info_ctrl.h"
#include "app/shell/account/info_model.h"
#include "framework/core/log/log_util.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/time/timer_util.h"
#include "platform/engine/canvas.h"
#include "platform/engine/screen.h"

namespace ProjectApp {
namespace {

// The card templates must hold cells with these counts, named w1 and w2, and n1 to n12, under
// "container".
constexpr int kLuckyCells = 2;
constexpr int kYourCells = 12;
constexpr int kWideScreen = 1080;
constexpr float kYourRingScale = 1.3f;
constexpr float kLuckyRingScale = 0.8f;
// Longer than the half second in which the rings grow, so they stand at full size before the prize
// is offered.
constexpr float kRewardDelay = 1;

/// A list that is too short leaves all its cells as they are.
void ShowNumbers(const std::vector<Weak<SceneObject>>& cells, const ListRef<int>& numbers) {
    if (!numbers || numbers->size() < cells.size()) return;
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->Find("Text")->GetComponent<CanvasText>()->text = ToText(numbers->at(i));
}

}  // namespace

void PayScratchMainUI::updateData(const S2C_pay_scratcher_data& card) {
    // The card object is held weakly and may be gone when the numbers come.
    if (!obj) return;
    ShowNumbers(luckyCells_, card.lucky_numbers);
    ShowNumbers(yourCells_, card.your_numbers);
    if (!card.lucky_numbers || !card.your_numbers) return;

    // Compares each of the player's numbers with each lucky one and rings both cells of a match.
    // With 7 and 9 as lucky numbers, a 7 in cells n3 and n8 rings those two and puts two rings on
    // w1. The rings have zero size until Show, so they give nothing away beforehand.
    for (std::size_t i = 0; i < std::min(card.your_numbers->size(), yourCells_.size()); ++i) {
        for (std::size_t k = 0; k < std::min(card.lucky_numbers->size(), luckyCells_.size()); ++k) {
            if (card.your_numbers->at(i) != card.lucky_numbers->at(k)) continue;
            yourNumberRedCircleList.AddTo(yourCells_[i].Lock());
            luckyNumberRedCircleList.AddTo(luckyCells_[k].Lock());
        }
    }
}

void PayScratchMainUI::setPos(SceneObject& object, float offX, float offY) {
    Vec3& position = object.transform.localPosition;
    if (offX != 0) position.x = offX;
    if (offY != 0) position.y = offY;
}

void PayScratchMainUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G002_pay_scratch",
            .assetName = "com_pay_scratch_main",
            .layerType = UILayerType::Normal,
            .openMsg = UICtrlMsg::PayScratchMainUI_Open,
            .closeMsg = UICtrlMsg::PayScratchMainUI_Close};
}

void PayScratchMainUI::OnOpenBefore(const Arg&) {
    // A width of 1079 takes the smaller template, and 1080 the larger.
    const bool isWide = Screen::Width() >= kWideScreen;
    obj = CreateCardObject(isWide ? "prefab/scratchNumberPrefab_1080" : "prefab/scratchNumberPrefab_720");
    LogUtil::Log(isWide ? "[PayScratchMainUI]: 1080p" : "[PayScratchMainUI]: 720p");
    // BindCells searches obj, so the card object has to exist first.
    luckyCells_ = BindCells("w", kLuckyCells);
    yourCells_ = BindCells("n", kYourCells);
}

void PayScratchMainUI::OnClose() {
    DestroyCardObject(obj.Lock());
}

PayScratchMainUI::Cells PayScratchMainUI::BindCells(const char* prefix, int count) {
    Cells cells;
    for (int number = 1; number <= count; ++number) {
        const Ref<SceneObject> cell = obj->Find(Format("container/{0}{1}", prefix, number));
        cell->GetComponent<PayScratchComponent>()->finish_callback = {this,
                                                                      &PayScratchMainUI::addPlayFinishCount};
        cells.emplace_back(cell);
    }
    return cells;
}

void PayScratchMainUI::addPlayFinishCount() {
    // 2 + 12 makes 14, so the first thirteen foils return here, in whatever order they are
    // cleared.
    if (++PlayFinishCount < kLuckyCells + kYourCells) return;
    yourNumberRedCircleList.Show(kYourRingScale);
    luckyNumberRedCircleList.Show(kLuckyRingScale);
    // Owned by the card, so that it ends when the player leaves.
    TimerUtil::GlobalTimer()->AddTimer(kRewardDelay, {obj, [controller = ctrl] { controller->getReward(); }});
}

void PayScratchMainUICtrl::OpenUI(const Arg& args) {
    if (IsOpen()) return;
    // Forgets the previous card before the page opens, so that getReward cannot offer an old prize
    // while the new numbers are on their way.
    S2CPayScratcherData = nullptr;
    OpenAnother(args);
    isGetReward = false;
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Open);
    SendRequest<C2S_pay_scratcher>();
}

void PayScratchMainUICtrl::CloseUI(const Arg& args) {
    // Going back from a claimed card opens the lobby anyway, and would leave the buy page open under it.
    const bool isBuyPageNext = isGetReward && !IsOpen();
    ViewCtrl::CloseUI(args);
    uiCtrlDispatcher->Dispatch(isBuyPageNext ? UICtrlMsg::PayScratchUI_Open : UICtrlMsg::MainUI_Open);
}

void PayScratchMainUICtrl::getReward() {
    if (!IsOpen() || !S2CPayScratcherData) return;
    const S2C_pay_scratcher_data& card = *S2CPayScratcherData;
    const Ref<TopicCardGlobal> popups = TopicCardGlobal::Instance();
    const Action<bool> claim{this, &PayScratchMainUICtrl::C2S_get_scratcher_award};
    const Action<> close{this, [this] { CloseUI(); }};
    // A video takes precedence if both flags are set. Its claim passes through OnVideoEnded, which
    // wants it watched to the end, while the other two cases claim whatever the bool says. Without
    // an advertisement the window gets no close action.
    if (card.is_video) {
        popups->ShowHugeWinView(RewardType::diamond, card.credit, AdsType::Video,
                                {this, &PayScratchMainUICtrl::OnVideoEnded}, {}, close);
    } else if (card.is_interstitial) {
        popups->ShowHugeWinView(RewardType::diamond, card.credit, AdsType::interstitial, {}, claim, close);
    } else {
        popups->ShowHugeWinView(RewardType::diamond, card.credit, AdsType::Null, {}, claim, {});
    }
}

void PayScratchMainUICtrl::AddServerListener() {
    ListenServer(&PayScratchMainUICtrl::OnS2C_pay_scratcher);
    ListenServer(&PayScratchMainUICtrl::OnS2C_get_scratcher_award);
}

void PayScratchMainUICtrl::OnS2C_pay_scratcher(const S2C_pay_scratcher& reply) {
    // A reply that comes after the player has left is dropped, so it cannot fill in the data of a
    // later opening.
    if (!IsOpen() || reply.HasError() || !reply.data) return;
    S2CPayScratcherData = reply.data;
    ui->updateData(*reply.data);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Close);
}

void PayScratchMainUICtrl::OnS2C_get_scratcher_award(const S2C_get_scratcher_award& reply) {
    if (!IsOpen() || reply.HasError()) return;
    // The base version is called because this class's own CloseUI would open a page too, besides
    // the one chosen below.
    ViewCtrl::CloseUI();
    uiCtrlDispatcher->Dispatch(isGetReward ? UICtrlMsg::PayScratchUI_Open : UICtrlMsg::MainUI_Open);
}

void PayScratchMainUICtrl::OnVideoEnded(bool isWatched) {
    if (isWatched) C2S_get_scratcher_award();
}

void PayScratchMainUICtrl::C2S_get_scratcher_award() {
    // The flag is tested first, so a repeated call sends no second claim. It is set only if the
    // request went out, which leaves a failed attempt free to be repeated. The message needs its
    // namespace here because this method has the same name.
    if (!isGetReward &&
        SendRequest<Protocol::C2S_get_scratcher_award>({.game = scratcherType::pay_scratcher})) {
        isGetReward = true;
        delectLeftTime();
        ChannelMgr::Instance()->SendStatisticEvent("payscratch_click_reward_claim");
        ctrlDispatcher->Dispatch(CtrlMsg::C2S_get_scratcher_award_MSG);
    }
    // Asked for even when no claim was sent; the server's count then replaces the one lowered
    // locally.
    RequestInfo(C2S_info::field_basic);
}

void PayScratchMainUICtrl::delectLeftTime() {
    const Ref<Basic> basic = ModuleMgr::Instance()->GetModel<InfoModel>()->basic();
    // The test for more than zero keeps the count from turning negative.
    if (basic && basic->pay_scratcher && basic->pay_scratcher->left > 0) --basic->pay_scratcher->left;
}

}  // namespace ProjectApp
