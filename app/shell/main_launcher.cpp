/*
 * Starts the game in two stages. MainLauncher fixes the screen to portrait, registers a callback
 * and creates the framework's launcher; when that calls back, AppMain copies the project's
 * settings into the framework's constants and starts the application. The copying goes through
 * AppProjectInfo, which is filled first and then read by the other steps. It has to be finished
 * before the application object is created, since start-up code reads those constants.
 */
#include "app/shell/main_launcher.h"

#include "app/shell/app_helper.h"
#include "app/shell/project_application.h"
#include "framework/core/app/app.h"
#include "framework/core/app/app_const.h"
#include "framework/core/app/engine_launcher.h"
#include "framework/core/device/android_channel_api.h"
#include "framework/core/log/log_util.h"
#include "framework/core/managers/app_obj_const.h"
#include "framework/net/aes_encrypt_util.h"
#include "framework/net/net_const.h"
#include "platform/base/settings.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"

namespace ProjectApp {
namespace {

constexpr int kReleasePort = 8006;
constexpr int kTestPort = 8066;

std::string ServerUrl(int port) {
    const Settings& settings = Settings::Get();
    // An override replaces the whole URL, port included, so the release and test URLs then become
    // the same.
    if (!settings.serverUrlOverride.empty()) return settings.serverUrlOverride;
    return Format("ws://{0}:{1}{2}", settings.Text("server_host"), port, NetConst::WebSocketPath);
}

}  // namespace

void MainLauncher::Main() {
    ScreenOrientationSetting();
    // Registered before the launcher component exists, so that its start-up cannot reach an unset
    // callback.
    EngineLauncher::SetEnterAppMainFunc(&InvokeAppMain);
    SceneObject::Create(AppObjConst::LauncherGoName)->AddComponent<EngineLauncher>();
}

void MainLauncher::ScreenOrientationSetting() {
    ScreenSettings& screen = Screen::Settings();
    // The orientation is set directly and all four automatic rotations are switched off, so
    // turning the device does not change it.
    screen.orientation = ScreenOrientation::Portrait;
    screen.autoRotateToPortrait = false;
    screen.autoRotateToPortraitUpsideDown = false;
    screen.autoRotateToLandscapeLeft = false;
    screen.autoRotateToLandscapeRight = false;
}

void MainLauncher::InvokeAppMain() {
    AppMain::Main();
}

void AppMain::Main() {
    LogUtil::LogFormat("[AppMain]Main Time:{0}", static_cast<float>(Time::RealNow()));
    AppInfoRedirection::RedirectionStaticField();
    AppRedirection::AppConst_Redirection();
    // ProjectApplication::Instance creates the object while this argument is evaluated, hence
    // after both redirections.
    App::InitApplication(ProjectApplication::Instance());
}

void AppInfoRedirection::RedirectionStaticField() {
    // Must come first: the four steps below copy from AppProjectInfo and would otherwise pass on
    // unset values.
    AppProjectInfo_Redirection();
    AppConst_Redirection();
    EncryptConst_Redirection();
    NetConst_Redirection();
    AndroidChannelApi_Redirection();
}

void AppInfoRedirection::AppProjectInfo_Redirection() {
    const Settings& settings = Settings::Get();
    AppProjectInfo& project = AppProjectInfo::Get();
    project.AppName = "Pelmora";
    project.PackageName = "com.Brisken.Pelmora";
    project.AESKey = settings.Text("aes_key");
    project.AESIVector = settings.Text("aes_iv");
    project.ServerTag = AppHelper::kTestServerTag;
    // The two URLs differ in their port alone, 8006 for release and 8066 for test, unless the
    // override is set.
    project.WebSocketUrl = ServerUrl(kReleasePort);
    project.WebSocketTestUrl = ServerUrl(kTestPort);
    project.Domain = settings.Text("domain");
    project.SDKApiPrefix = "Vornelle";
    project.CrashReportAppIDForAndroid = settings.Text("crash_report_id");
    // Emptied explicitly, while the Android id comes from the settings.
    project.CrashReportAppIDForiOS.clear();
}

void AppInfoRedirection::AppConst_Redirection() {
    AppConst::Get().PackageName = AppProjectInfo::Get().PackageName;
}

void AppInfoRedirection::EncryptConst_Redirection() {
    EncryptConst::Get().AES_Key = AppProjectInfo::Get().AESKey;
    EncryptConst::Get().AES_IVector = AppProjectInfo::Get().AESIVector;
}

void AppInfoRedirection::NetConst_Redirection() {
    NetConst::Get().WebSocketReleaseUrl = AppProjectInfo::Get().WebSocketUrl;
    NetConst::Get().WebSocketTestUrl = AppProjectInfo::Get().WebSocketTestUrl;
}

void AppInfoRedirection::AndroidChannelApi_Redirection() {
    AndroidChannelApi::Get().ApiPrefix = AppProjectInfo::Get().SDKApiPrefix;
}

void AppRedirection::AppConst_Redirection() {
    // TableDownload::SetConfig compares this with the last part of the server's URL: one ending in
    // "20190709034022.json" completes the login without a download. It must therefore change
    // together with the built-in tables, or the game would take them for a version they are not.
    AppConst::Get().ConfigInternalVersion = "20190709034022";
}

}  // namespace ProjectApp
