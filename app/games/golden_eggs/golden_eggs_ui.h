#pragma once

#include <vector>

#include "app/shell/view.h"
#include "app/ui_bindings/G005_knocking_eggs/bindings.h"

namespace platform {
class ParticleEmitter;
class Skeleton;
}  // namespace platform

namespace Astrolith {
class TimerInfo;
}

namespace ProjectApp {

namespace Protocol {
struct S2C_egg_award;
struct S2C_golden_egg;
struct S2C_golden_egg_data;
}  // namespace Protocol

class GoldenEggsUICtrl;

/// Three eggs, of which a video breaks one. The server has chosen the prize before the player chooses.
class GoldenEggsUI : public View<UI::G005_knocking_eggs::com_golden_egg, GoldenEggsUICtrl> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
    void OnClose() override;

    void RenderPrize(int index, const Ref<Widget>& row);
    void InitEggsAnimation();
    void RenderEgg(int index, const Ref<Widget>& row);
    void ShakeRandomEgg();
    void EggsClickEvent(const Ref<Widget>& row);
    void Knock(int index);
    void Smash(int index);

    Ref<TimerInfo> timerInfo;
    int brokenEgg = -1;
    /// By egg. Their objects belong to the rows' shapes.
    std::vector<Ref<ParticleEmitter>> effSmash;
    std::vector<Ref<Skeleton>> animEggs;
};

class GoldenEggsUICtrl
    : public ViewCtrl<GoldenEggsUI, UICtrlMsg::GoldenEggsUI_Open, UICtrlMsg::GoldenEggsUI_Close> {
public:
    void OpenUI(const Arg& args = {}) override;
    void CloseUI(const Arg& = {}) override;

    /// The video has been watched, so the prize comes even if the player leaves while the egg breaks; but not
    /// once the page has opened again, where the server offers the same prize anew.
    void ShowRewardAfter(float seconds);

private:
    void AddServerListener() override;

    void OnS2CGlodenEggResp(const S2C_golden_egg& reply);
    void OnS2CEggRewardResp(const S2C_egg_award& reply);
    /// Ends the game after a reply, with its error as a tip.
    void Finish(const std::string& error);

    void showRewardInfo();
    void OnDiamondsCollected();
    void OnDiamondsDeclined();
    void OnPiecesShown();
    /// Does nothing when the player has already gone elsewhere.
    void ReturnToLobby();

    /// The prize of this opening, from the server's reply until it is shown.
    Ref<S2C_golden_egg_data> eggReward;
    /// Counts the openings.
    int visit_ = 0;
    /// The pop-ups of pieces open over the page, and the page stays behind them, as it does behind a big win.
    bool isShowingPieces_ = false;
};

}  // namespace ProjectApp
