/*
 * Picks the server tag by channel and turns update requests into UI messages. The optional prompt
 * carries the update with its decline callback; the mandatory one carries the update alone, so its
 * receiver gets nothing to run on a refusal.
 */
#include "app/shell/app_helper.h"

#include "app/protocol/session_messages.h"
#include "app/shell/messages.h"
#include "framework/core/app/app_const.h"
#include "framework/core/dispatch/dispatchers.h"

namespace ProjectApp {

std::string AppHelper::GetServerTag() {
    return AppConst::Get().ChannelType == ChannelType::LocalDebug ? kTestServerTag : "";
}

void AppHelper::ShowNeedUpdateUI(const Ref<Update>& update, Action<> cancelFunc) {
    const auto request = Make<UpdateUIData>(update, std::move(cancelFunc));
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::UpdateUI_ShowNeed, request);
}

void AppHelper::ShowMustUpdateUI(const Ref<Update>& update) {
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::UpdateUI_ShowMust, update);
}

}  // namespace ProjectApp
