/*
 * The addresses are filled in two steps: the constructor copies both WebSocket addresses from the
 * project's settings, then AfterInit selects one of them and builds the two web addresses for the
 * channel. Until AfterInit has run, the three chosen addresses are empty.
 */
#include "framework/net/net_const.h"

#include "framework/core/app/app_const.h"
#include "framework/core/device/device_const.h"
#include "platform/base/settings.h"

namespace Astrolith {

NetConst::NetConst()
    : IsNetAvailable(DeviceConst::IsCanNetAvailable()),
      WebSocketReleaseUrl(AppProjectInfo::Get().WebSocketUrl),
      WebSocketTestUrl(AppProjectInfo::Get().WebSocketTestUrl) {}

void NetConst::AfterInit() {
    NetConst& net = Get();
    // Host and path are joined without a separator, so each path must begin with a slash.
    const auto choose = [&net](const char* assetsPath, const char* serverListPath,
                               const std::string& webSocketUrl) {
        const std::string site = "http://" + Settings::Get().Text("asset_host");
        net.AssetsWebUrl = site + assetsPath;
        net.LoginWebUrl = site + serverListPath;
        net.WebSocketUrl = webSocketUrl;
    };
    switch (AppConst::Get().ChannelType) {
        case ChannelType::LocalDebug:
            return choose("/assets/debug/", "/Test/server_list.php", net.WebSocketTestUrl);
        case ChannelType::NetCheck:
            return choose("/assets/check/", "/LoginServer/server_list.php", net.WebSocketReleaseUrl);
        case ChannelType::NetRelease:
            return choose("/assets/release/", "/GorseTest/server_list.php", net.WebSocketReleaseUrl);
    }
}

}  // namespace Astrolith
