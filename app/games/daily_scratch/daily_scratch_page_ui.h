#pragma once

#include "app/protocol/game_messages.h"
#include "app/shell/view.h"
#include "app/ui_bindings/G003_daily_scratch/bindings.h"
#include "platform/engine/scene_object.h"

namespace ProjectApp {

struct MainItemBean;
class DailyScratchPageUICtrl;

/// One daily or claim card. The card is a canvas below the page, whose own widgets are the few that lie on
/// it.
class DailyScratchPageUI : public View<UI::G003_daily_scratch::com_daily_scratch, DailyScratchPageUICtrl> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
    void OnClose() override;
    void OnHelp();

    Weak<SceneObject> obj;
};

/// Asks the server what the card holds, offers that once the card is scratched, and claims it once. The
/// symbols under the foil decide nothing.
class DailyScratchPageUICtrl : public ViewCtrl<DailyScratchPageUI, UICtrlMsg::DailyScratchPageUI_Open,
                                               UICtrlMsg::DailyScratchPageUI_Close> {
public:
    /// The argument is the lobby's `Ref<MainItemBean>`.
    void OpenUI(const Arg& args = {}) override;
    void CloseUI(const Arg& args = {}) override;
    void OnInit() override;

    /// The entry's design, or 1 without an entry.
    int DesignId() const;
    /// Does nothing while the server has named no award.
    void ShowAward();

private:
    void AddServerListener() override;
    void OnS2C_scratcher(const S2C_scratcher& reply);

    void StartCard();
    void ShowCreditAward();
    void ShowPiecesAward();
    void OnCreditVideo(bool isWatched);
    void OnCashVideo(bool isWatched);
    /// Claims the award, unless it has been, and returns to the lobby.
    void C2S_get_scratcher_award();
    void ReportClaim();
    void ReturnToLobby();

    bool IsClaimCard() const { return currentType == scratcherType::claim_scratcher; }

    Ref<MainItemBean> ItemBean;
    /// A `scratcherType` name; null until an entry has set it.
    NullableString currentType;
    /// Of this opening.
    Ref<S2C_scratcher_data_award> award;
    bool isGetReward = false;
};

}  // namespace ProjectApp
