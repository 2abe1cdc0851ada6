#pragma once

#include <string>

#include "app/shell/account/info_model.h"
#include "app/shell/login/login_model.h"
#include "framework/core/managers/singleton.h"

namespace ProjectApp {

/// What several screens show of invitations and wake-ups. It needs `Init`; an absent record counts as zero.
class InvitedWakeUpGlobal : public Singleton<InvitedWakeUpGlobal> {
public:
    void Init();

    Ref<Personal> PersonalData() const { return InfoModel->infoData->personal; }
    Ref<InviteWakeup> InviteWakeUpData() const { return InfoModel->wakeup(); }
    Ref<Conf> ConfData() const;

    /// The player has entered somebody's referral code.
    bool Invited() const { return PersonalData() && PersonalData()->invited == 1; }
    /// The player's own code, and the link that carries it.
    std::string InvitedCode() const { return LoginModel->loginData->invite_code; }
    std::string InvitedLink() const;

    /// Diamonds for entering a code.
    double BeInviteReward() const;
    /// For one invited friend and for all of them: cash with the gift switch on, else diamonds.
    double InvitedObtain() const;
    double InviteTotalObtain() const;
    std::string InvitedObtainString() const { return RewardText(InvitedObtain()); }
    std::string InviteTotalObtainString() const { return RewardText(InviteTotalObtain()); }

    int Summary() const { return InfoModel->Summary(); }
    int ActivedNumber() const { return InfoModel->ActivedNumber(); }
    int SummaryTotal() const { return InfoModel->SummaryTotal(); }
    int SummaryPending() const { return InfoModel->SummaryPending(); }

    Ref<ProjectApp::InfoModel> InfoModel;
    Ref<ProjectApp::LoginModel> LoginModel;

private:
    std::string RewardText(double amount) const;
};

}  // namespace ProjectApp
