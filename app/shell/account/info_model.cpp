/*
 * Works out names and figures from the account blocks, with a fallback where a block is absent,
 * and makes a blank profile on the first edit.
 */
#include "app/shell/account/info_model.h"

#include "app/shell/login/login_model.h"
#include "framework/core/modules/module_mgr.h"

namespace ProjectApp {

// Use the reference at once: a later reply can replace the whole profile object behind it.
Personal& InfoModel::EditPersonal() {
    if (!infoData->personal) infoData->personal = Make<Personal>();
    return *infoData->personal;
}

std::string InfoModel::GetUserName() const {
    if (infoData->personal && !infoData->personal->nick.empty()) return infoData->personal->nick;
    const Ref<S2C_reg_login_data> login = ModuleMgr::Instance()->GetModel<LoginModel>()->loginData;
    return login ? login->invite_code.Str() : "";
}

int InfoModel::ActivedNumber() const {
    const InviteWakeup_summary summary = WakeupSummary();
    // Ten invited with four active gives 6.
    return TruncateToInt(static_cast<double>(summary.count) - summary.active);
}

InviteWakeup_summary InfoModel::WakeupSummary() const {
    return wakeup() && wakeup()->summary ? *wakeup()->summary : InviteWakeup_summary();
}

Json SentBasicOf(const S2C_info& reply) {
    return Json::Parse(reply.GetJson())["data"]["basic"];
}

}  // namespace ProjectApp
