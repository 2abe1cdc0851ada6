#pragma once

#include "app/prelude.h"
#include "framework/core/modules/base_ctrl.h"
#include "framework/core/time/task_sequence.h"

namespace ProjectApp {

class InfoModel;
class TopicCardModel;
struct PiecesInfo;

namespace Protocol {
struct S2C_card_level_up;
struct S2C_card_level_up_data;
struct S2C_get_card_award;
}  // namespace Protocol

/// Mirrors the server's cards, runs the pop-ups that follow a win of pieces and shows a card's claim. It also
/// counts the scratch cards that lead up to the rate-us prompt.
class TopicCardCtrl : public BaseCtrl {
    void OnInit() override;
    void AddListener() override;
    void AddServerListener() override;

    void UpdataTopicCardInfo();
    void OnS2C_get_card_award(const S2C_get_card_award& reply);
    void OnS2C_card_level_up(const S2C_card_level_up& reply);

    void InitGetTopicCardProcess(const Arg& args);
    void NextGetTopicCardProcess();
    /// Makes it the running step, and returns what completes it.
    Action<> BeginStep(const Ref<TaskProcedure>& step);
    void GotPiecesStep(const Ref<TaskProcedure>& step);
    void EnergiesRuleStep(const Ref<TaskProcedure>& step);
    void LevelUpStep(const Ref<TaskProcedure>& step);
    void EndStep();

    void CountScratcherAward();
    void ShowRateUsView();
    /// The cards' page shows every card's picture as soon as it opens.
    void PrepareCardPictures();

    Ref<TopicCardModel> model;
    Ref<InfoModel> infoModel;
    /// The last level-up that the server has announced, until the next flow ends.
    Ref<S2C_card_level_up_data> levelUpData;

    Ref<TaskSequence> taskSequence;
    Ref<TaskProcedure> procedure;
    Ref<PiecesInfo> piecesInfo;
};

}  // namespace ProjectApp
