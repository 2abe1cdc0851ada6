#include "framework/core/app/app.h"

#include "framework/core/app/f_application.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/time/timer_util.h"

namespace Astrolith {
namespace {

constexpr float HideLoadingDelay = 0.5f;

void Send(AppMsg message, const Arg& argument = {}) {
    AppDispatcher::Instance()->Dispatch(message, argument);
}

void HideLoadingNow() {
    Send(AppMsg::UI_HideLoadingUI);
}

}  // namespace

void App::InitApplication(const Ref<FApplication>& application) {
    Get().currApplication = application;
    application->Init();
    application->Enable();
}

void App::Restart() {
    Get().currApplication->Restart();
}

void App::Quit() {
    Get().currApplication->Quit();
}

void App::DisplayLoadingUI() {
    Send(AppMsg::UI_DisplayLoadingUI);
}

void App::HideLoadingUI(bool isDelay) {
    if (isDelay) {
        TimerUtil::GlobalSimpleTimer()->AddTimer(HideLoadingDelay, &HideLoadingNow);
    } else {
        HideLoadingNow();
    }
}

void App::SetLoadingUI(const std::string& info, int progress, bool isDelay) {
    SetLoadingUIInfo(info);
    SetLoadingUIProgress(progress, isDelay);
}

void App::SetLoadingUIInfo(const std::string& info) {
    Send(AppMsg::UI_SetLoadingUIInfo, info);
}

void App::SetLoadingUIProgress(int progress, bool /*isDelay*/) {
    Send(AppMsg::UI_SetLoadingUIProgress, progress);
}

void App::SetLoadingUIProgressComplete(bool /*isDelay*/) {
    Send(AppMsg::UI_LoadingUIProgressComplete, 100);
}

void App::DisplayWaitTimeUI(float funcTime, Action<> func) {
    Send(AppMsg::UI_DisplayWaitTimeUI, Make<WaitTimeActionClass>(funcTime, std::move(func)));
}

void App::DisplayWaitUI() {
    Send(AppMsg::UI_DisplayWaitUI);
}

void App::HideWaitUI() {
    Send(AppMsg::UI_HideWaitUI);
}

void App::ShowTipsUI(const std::string& text) {
    Send(AppMsg::UI_ShowTipsUI, text);
}

void App::ShowAffirmUI(std::string contentInfo, std::string affirmInfo, std::string cancelInfo,
                       Action<> affirmFunc, Action<> cancelFunc) {
    Send(AppMsg::UI_ShowAffirmUI,
         Make<AffirmRequest>(std::move(contentInfo), std::move(affirmInfo), std::move(cancelInfo),
                             std::move(affirmFunc), std::move(cancelFunc)));
}

void App::ShowPlatformTipsUI(const std::string& text) {
    Send(AppMsg::UI_ShowPlatformTipsUI, text);
}

}  // namespace Astrolith
