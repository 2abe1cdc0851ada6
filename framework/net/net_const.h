#pragma once

#include <bit>
#include <string>

#include "framework/prelude.h"

namespace Astrolith {

/// The network settings.
struct NetConst : ProcessWide<NetConst> {
    static constexpr bool IsLittleEndian = std::endian::native == std::endian::little;
    /// Where a game server takes its WebSocket connections.
    static constexpr const char* WebSocketPath = "/crypts/";

    NetConst();

    /// Chooses `AssetsWebUrl`, `LoginWebUrl` and `WebSocketUrl` by the channel type.
    static void AfterInit();

    /// The device's reachability at first use, then what the host last reported.
    bool IsNetAvailable;
    std::string WebSocketReleaseUrl;
    std::string WebSocketTestUrl;
    /// The base address of the resource-update files.
    std::string AssetsWebUrl;
    /// The address of the server list.
    std::string LoginWebUrl;
    std::string AppTcpHost;
    int AppTcpPort = 0;
    std::string GamePlayTcpHost;
    int GamePlayTcpPort = 0;
    /// The address that WSNetMgr connects to.
    std::string WebSocketUrl;
};

}  // namespace Astrolith
