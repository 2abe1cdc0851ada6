#pragma once

#include <vector>

#include "app/games/scratch/card_objects.h"
#include "app/protocol/game_messages.h"
#include "app/shell/view.h"
#include "app/ui_bindings/G002_pay_scratch/bindings.h"

namespace ProjectApp {

class PayScratchMainUICtrl;

/// The paid card: two winning numbers and twelve of the player's, each under a foil of its own.
class PayScratchMainUI : public View<UI::G002_pay_scratch::com_pay_scratch_main, PayScratchMainUICtrl> {
public:
    using View::View;

    /// Writes the numbers under the foils and prepares the rings of those that match.
    void updateData(const S2C_pay_scratcher_data& card);
    /// Sets an object's local position; a zero keeps that coordinate.
    static void setPos(SceneObject& object, float offX, float offY);

private:
    using Cells = std::vector<Weak<SceneObject>>;

    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
    void OnClose() override;

    /// The cells named `prefix` and 1 to `count`.
    Cells BindCells(const char* prefix, int count);
    void addPlayFinishCount();

    Weak<SceneObject> obj;
    Cells luckyCells_;
    Cells yourCells_;
    int PlayFinishCount = 0;
    RedCircleList yourNumberRedCircleList;
    RedCircleList luckyNumberRedCircleList;
};

/// Asks for the card's numbers, offers its prize and claims that once. After a claim the buy page follows,
/// and otherwise the lobby.
class PayScratchMainUICtrl
    : public ViewCtrl<PayScratchMainUI, UICtrlMsg::PayScratchMainUI_Open, UICtrlMsg::PayScratchMainUI_Close> {
public:
    void OpenUI(const Arg& args = {}) override;
    void CloseUI(const Arg& args = {}) override;

    /// Offers the prize; does nothing while the server has named none.
    void getReward();

private:
    void AddServerListener() override;
    void OnS2C_pay_scratcher(const S2C_pay_scratcher& reply);
    void OnS2C_get_scratcher_award(const S2C_get_scratcher_award& reply);

    void OnVideoEnded(bool isWatched);
    void C2S_get_scratcher_award();
    /// Keeps the buy page from jumping to the card just played before the new account info is there.
    static void delectLeftTime();

    /// Of this opening.
    Ref<S2C_pay_scratcher_data> S2CPayScratcherData;
    bool isGetReward = false;
};

}  // namespace ProjectApp
