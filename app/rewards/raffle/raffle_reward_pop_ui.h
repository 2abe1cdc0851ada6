#pragma once

#include <vector>

#include "app/rewards/raffle/raffle_model.h"
#include "app/shell/view.h"
#include "app/ui_bindings/C504_raffle/bindings.h"

namespace ProjectApp {

/// Shows a prize or the daily free ticket, and claims it once it has closed. It opens with its kind.
class RaffleRewardPopUI : public View<UI::C504_raffle::com_raffleRewardPop> {
public:
    using View::View;

    RaffleRewardPop type = RaffleRewardPop::freeTacket;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg& kind) override;
    void OnCloseUIAnimEnd() override;

    void SetRewardInfo();
};

/// Keeps at most one pop-up of each kind on the screen, since every refresh offers what is unclaimed again.
class RaffleRewardPopUICtrl : public BaseUICtrl {
public:
    void OpenUI(const Arg& kind = {}) override;
    void CloseUI(const Arg& popUp = {}) override;

private:
    void AddListener() override;

    /// A pop-up counts until its close animation has ended.
    std::vector<Weak<RaffleRewardPopUI>> uis;
};

}  // namespace ProjectApp
