/*
 * Backs the shared constants with code: the broadcast switch, the colours parsed from their texts,
 * and two links built from the "domain" setting at each call.
 */
#include "app/shell/common/common_const.h"

#include "app/shell/messages.h"
#include "framework/core/dispatch/dispatchers.h"
#include "platform/base/settings.h"

namespace ProjectApp {

void CommonConst::SetOpenBroadcastFunc(bool isOn) {
    // Stored before the message goes out, so a handler that reads the switch already finds it on.
    // Switching it on twice sends the message twice.
    Get().openBroadcastFunc = isOn;
    if (isOn) CtrlDispatcher::Instance()->Dispatch(CtrlMsg::EnableBroadcast);
}

void ColorConst::Init() {
    ColorConst& colors = Get();
    colors.AllWhite = Color::Parse(AllWhiteStr).value();
    colors.HalfWhite = Color::Parse(HalfWhiteStr).value();
    colors.AllBlack = Color::Parse(AllBlackStr).value();
    colors.Red = Color::Parse(RedStr).value();
    colors.Green = Color::Parse(GreenStr).value();
    colors.Blue = Color::Parse(BlueStr).value();
}

std::string GameConst::PrivacyPolicyLink() {
    return Format("https://{0}/privacy", Settings::Get().Text("domain"));
}

std::string GameConst::ServiceAgreement() {
    return Format("https://{0}/tos", Settings::Get().Text("domain"));
}

}  // namespace ProjectApp
