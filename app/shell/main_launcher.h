#pragma once

#include "app/prelude.h"

namespace ProjectApp {

/// The first code of the game. A program calls `Main` once the engine and the host are ready.
struct MainLauncher {
    static void Main();

private:
    static void ScreenOrientationSetting();
    static void InvokeAppMain();
};

/// Entered by the framework's launcher at the end of its own start-up.
struct AppMain {
    static void Main();
};

/// Writes the project's settings into the framework's.
struct AppInfoRedirection {
    static void RedirectionStaticField();

private:
    static void AppProjectInfo_Redirection();
    static void AppConst_Redirection();
    static void EncryptConst_Redirection();
    static void NetConst_Redirection();
    static void AndroidChannelApi_Redirection();
};

struct AppRedirection {
    static void RedirectionStaticField() { AppConst_Redirection(); }
    /// Names the version of the built-in configuration tables.
    static void AppConst_Redirection();
};

}  // namespace ProjectApp
