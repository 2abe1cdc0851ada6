/*
 * Copies the server's card numbers into the model, and runs a win of pieces as a sequence of
 * steps: the win, the energies rule, a level-up, the end. Each pop-up step stores its procedure
 * and hands the pop-up a callback that completes it, so the sequence waits until the pop-up is
 * done or skipped. A level-up reply is only kept when it arrives, and a later step shows it.
 * Requests come as the message that TopicCardGlobal::InitGetTopicCardProcess sends.
 */
#include "app/engagement/topic_cards/topic_card_ctrl.h"

#include "app/engagement/topic_cards/topic_card_global.h"
#include "app/engagement/topic_cards/topic_card_model.h"
#include "app/engagement/topic_cards/topic_card_widgets.h"
#include "app/protocol/game_messages.h"
#include "app/shell/account/info_model.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"
#include "framework/core/log/log_util.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/ui/ui_mgr.h"

namespace ProjectApp {
namespace {
constexpr int kAwardsBeforeRateUs = 10;
}

void TopicCardCtrl::OnInit() {
    model = ModuleMgr::Instance()->GetModel<TopicCardModel>();
    infoModel = ModuleMgr::Instance()->GetModel<InfoModel>();
    TopicCardGlobal::Instance()->Init();
}

void TopicCardCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, &TopicCardCtrl::UpdataTopicCardInfo);
    Listen(ctrlDispatcher, CtrlMsg::GetTopicCardPieces_Init, &TopicCardCtrl::InitGetTopicCardProcess);
    Listen(ctrlDispatcher, CtrlMsg::C2S_get_scratcher_award_MSG, &TopicCardCtrl::CountScratcherAward);
    Listen(ctrlDispatcher, CtrlMsg::MAINUI_OPEN, &TopicCardCtrl::ShowRateUsView);
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, &TopicCardCtrl::PrepareCardPictures);
}

void TopicCardCtrl::PrepareCardPictures() {
    std::vector<std::string> pictures;
    for (const Ref<TopicCardInfo>& card : model->topicCardList) pictures.push_back(CardPictureUrl(*card));
    UIMgr::Instance()->PreparePicturesAhead(std::move(pictures));
}

void TopicCardCtrl::AddServerListener() {
    ListenServer(&TopicCardCtrl::OnS2C_get_card_award);
    ListenServer(&TopicCardCtrl::OnS2C_card_level_up);
}

// Matches the reported cards to the model's by id and overwrites the existing objects, so that
// whoever holds a card sees the new numbers. A reported id that the model lacks is passed over,
// and a card that is not reported keeps its values.
void TopicCardCtrl::UpdataTopicCardInfo() {
    const Ref<Basic> basic = infoModel->basic();
    if (!basic || !basic->constellation_cards) return;

    for (const Ref<ConstellationCard>& reported : *basic->constellation_cards) {
        if (!reported) continue;
        for (const Ref<TopicCardInfo>& card : model->topicCardList) {
            if (card->id != reported->id) continue;
            card->chip = reported->chip;
            card->energy = reported->energy;
            card->credits = reported->credits;
            card->last_time = reported->last_time;
            card->lv = reported->lv;
            // The level is kept even so; the widgets cope with a card that has no row.
            if (!card->GetCurrentCardVO()) {
                LogUtil::LogWarning(Format("Topic card {0} has the unknown level {1}", card->id, card->lv));
            }
        }
    }
    // Sent after the copy, so that listeners redraw from the new numbers.
    ctrlDispatcher->Dispatch(CtrlMsg::FreshTopicCardInfo);
}

void TopicCardCtrl::OnS2C_get_card_award(const S2C_get_card_award& reply) {
    if (reply.HasError() || !reply.data) return;
    // The refresh goes in as the interstitial callback; the video and close callbacks are empty.
    TopicCardGlobal::Instance()->ShowHugeWinView(RewardType::diamond, reply.data->credit, AdsType::Null, {},
                                                 {this, &TopicCardCtrl::UpdataTopicCardInfo}, {});
}

void TopicCardCtrl::OnS2C_card_level_up(const S2C_card_level_up& reply) {
    // A failed reply leaves an earlier announcement in place.
    if (!reply.HasError()) levelUpData = reply.data;
}

void TopicCardCtrl::InitGetTopicCardProcess(const Arg& args) {
    piecesInfo = args.AsRef<PiecesInfo>();
    if (!piecesInfo) {
        LogUtil::Log("Trying to call GetTopicCard View Fail,because " +
                     args.As<std::string>().value_or("its argument is not a PiecesInfo"));
        return;
    }
    // A request during a running flow replaces its sequence, as it has already replaced
    // piecesInfo.
    taskSequence = Make<TaskSequence>();
    taskSequence->Add({this, &TopicCardCtrl::GotPiecesStep})
        ->Add({this, &TopicCardCtrl::EnergiesRuleStep})
        ->Add({this, &TopicCardCtrl::LevelUpStep})
        ->Add({this, &TopicCardCtrl::EndStep})
        ->Run();
}

void TopicCardCtrl::NextGetTopicCardProcess() {
    // Emptied before completing, because completion may start the next step, which stores its own
    // procedure here. With no step stored, a call does nothing.
    if (const Ref<TaskProcedure> step = std::exchange(procedure, nullptr)) step->InvokeComplete();
}

Action<> TopicCardCtrl::BeginStep(const Ref<TaskProcedure>& step) {
    procedure = step;
    // Not tied to this one step: a pop-up left open by a replaced flow ignores the new flow's request, so its
    // closing has to move the new flow on.
    return {this, &TopicCardCtrl::NextGetTopicCardProcess};
}

void TopicCardCtrl::GotPiecesStep(const Ref<TaskProcedure>& step) {
    const Ref<TopicCardGlobal> cards = TopicCardGlobal::Instance();
    // A card at level 0 still collects pieces for the merge, while for an unlocked one they count
    // as energies.
    if (cards->GetTopicCardMergedStatus(piecesInfo->id)) {
        cards->ShowTopicCardGotEnergiesView(piecesInfo->id, piecesInfo->pieces, BeginStep(step));
    } else {
        cards->ShowTopicCardGotPiecesView(piecesInfo->id, piecesInfo->pieces, BeginStep(step));
    }
}

void TopicCardCtrl::EnergiesRuleStep(const Ref<TaskProcedure>& step) {
    const Action<> complete = BeginStep(step);
    // A request with a wrong argument empties piecesInfo even while a flow is waiting, hence the
    // check.
    const Ref<TopicCardInfo> card = piecesInfo ? model->GetTopicCardInfo(piecesInfo->id) : nullptr;
    if (card && card->lv > 0 && card->chip > 0) {
        TopicCardGlobal::Instance()->ShowTopicCardEnergiesRuleView(false, complete);
    } else {
        complete();
    }
}

void TopicCardCtrl::LevelUpStep(const Ref<TaskProcedure>& step) {
    const Action<> complete = BeginStep(step);
    const Ref<TopicCardGlobal> cards = TopicCardGlobal::Instance();
    // Without an announcement the step ends at once. Otherwise the model's level decides: a card
    // still at 0 there shows the merge, one above 0 the level-up.
    if (!levelUpData) {
        complete();
    } else if (cards->GetTopicCardMergedStatus(levelUpData->id)) {
        cards->ShowTopicCardLevelUpView(levelUpData->id, complete);
    } else {
        cards->ShowTopicCardMergedView(levelUpData->id, complete);
    }
}

void TopicCardCtrl::EndStep() {
    CommonGlobal::Instance()->ShowInterstitialAd(0);
    // The end of a flow uses up the announcement, so the next flow does not show it again.
    levelUpData = nullptr;
    // Forgotten first, since the callback may start the next flow.
    if (const Ref<PiecesInfo> ended = std::exchange(piecesInfo, nullptr)) ended->callback();
}

void TopicCardCtrl::CountScratcherAward() {
    const Ref<PreferencesMgr> preferences = PreferencesMgr::Instance();
    // Adding 1.0 makes the sum a floating-point one, which does not overflow as an int would.
    preferences->SetScratcherAwardTimes(TruncateToInt(preferences->ScratcherAwardTimes() + 1.0));
}

void TopicCardCtrl::ShowRateUsView() {
    const Ref<PreferencesMgr> preferences = PreferencesMgr::Instance();
    // With 9 awards counted nothing opens, with 10 the prompt does, and the stored flag then keeps
    // it from opening again.
    if (preferences->ScratcherAwardTimes() < kAwardsBeforeRateUs || preferences->ShowRateUsView()) return;
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenRateUsUI);
    preferences->SetShowRateUsView(true);
}

}  // namespace ProjectApp
