/*
 * Works out the invitation link and reward amounts from configuration, account and login data.
 * Init must run before the other methods, which use both models without a null test.
 */
#include "app/engagement/invite/invited_wake_up_global.h"

#include "app/shell/common/common_global.h"
#include "app/shell/tables/common_tables.h"
#include "framework/core/modules/module_mgr.h"

namespace ProjectApp {

void InvitedWakeUpGlobal::Init() {
    InfoModel = ModuleMgr::Instance()->GetModel<ProjectApp::InfoModel>();
    LoginModel = ModuleMgr::Instance()->GetModel<ProjectApp::LoginModel>();
}

Ref<Conf> InvitedWakeUpGlobal::ConfData() const {
    return CommonGlobal::Instance()->ConfData();
}

// Without share_links the result is the code alone.
std::string InvitedWakeUpGlobal::InvitedLink() const {
    const Ref<ShareLinks> links = ConfData()->share_links;
    return (links ? links->more.Str() : "") + InvitedCode();
}

double InvitedWakeUpGlobal::BeInviteReward() const {
    return ConfData()->invite ? ConfData()->invite->invited_credit : 0;
}

double InvitedWakeUpGlobal::InvitedObtain() const {
    if (InfoModel->GiftSwitch()) {
        const Ref<Conf> conf = ConfData();
        // The amount is converted by the rate: 2 USD at a rate of 5 gives 10. If either record is
        // missing, it is 0.
        return conf->redeem_cash && conf->invite ? conf->redeem_cash->USD_rate * conf->invite->USD : 0;
    }
    const Ref<CommonVO> row = CommonVOModel::Instance()->GetVO("InviteReward");
    return row ? row->value : 0;
}

// The friend count comes from the invite record with the gift switch on and from Summary
// otherwise. Three friends at 10 each give 30.
double InvitedWakeUpGlobal::InviteTotalObtain() const {
    if (!InfoModel->GiftSwitch()) return InvitedObtain() * Summary();
    return InfoModel->invite() ? InvitedObtain() * InfoModel->invite()->count : 0;
}

std::string InvitedWakeUpGlobal::RewardText(double amount) const {
    return InfoModel->GiftSwitch() ? CommonGlobal::Instance()->Symol() + ToText(amount, "f2")
                                   : ToText(amount);
}

}  // namespace ProjectApp
