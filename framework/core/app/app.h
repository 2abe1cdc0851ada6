#pragma once

#include <string>

#include "framework/prelude.h"

namespace Astrolith {

class FApplication;

struct UserInfo {
    /// The server's id of the user.
    std::string userId;
};

/// The argument of AppMsg::UI_DisplayWaitTimeUI.
struct WaitTimeActionClass {
    /// Seconds.
    float waitTime = 0;
    Action<> action;
};

/// The argument of AppMsg::UI_ShowAffirmUI: a question, the texts of its two buttons and what they do.
struct AffirmRequest {
    std::string contentInfo;
    std::string affirmInfo;
    std::string cancelInfo;
    Action<> affirmFunc;
    Action<> cancelFunc;
};

/// The way to the application object, and to the shared screens, which it requests on AppDispatcher.
/// Records travel by Ref: `args.AsRef<WaitTimeActionClass>()`.
class App : public ProcessWide<App> {
public:
    /// Empty until the first login.
    Ref<Astrolith::UserInfo> UserInfo;

    /// Keeps the application object, then runs its Init and its Enable.
    static void InitApplication(const Ref<FApplication>& application);
    static void Restart();
    static void Quit();

    static void DisplayLoadingUI();
    /// The delay is half a second from the latest delayed request.
    static void HideLoadingUI(bool isDelay = false);
    /// For the progress, `isDelay` is a delay of no time: the message arrives inside the call either way.
    static void SetLoadingUI(const std::string& info, int progress, bool isDelay = false);
    static void SetLoadingUIInfo(const std::string& info);
    static void SetLoadingUIProgress(int progress, bool isDelay = false);
    static void SetLoadingUIProgressComplete(bool isDelay = false);

    static void DisplayWaitTimeUI(float funcTime, Action<> func);
    static void DisplayWaitUI();
    static void HideWaitUI();

    static void ShowTipsUI(const std::string& text);
    static void ShowAffirmUI(std::string contentInfo, std::string affirmInfo, std::string cancelInfo,
                             Action<> affirmFunc, Action<> cancelFunc);
    static void ShowPlatformTipsUI(const std::string& text);

private:
    Weak<FApplication> currApplication;
};

}  // namespace Astrolith
