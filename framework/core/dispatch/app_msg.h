#pragma once

#include <cstdint>

namespace Astrolith {

/// What travels on `AppDispatcher`. A message carries no argument unless one is named here.
enum class AppMsg : std::uint32_t {
    App_Quit = 1,
    App_Focus_False = 2,  ///< false
    App_Pause_True = 3,   ///< true

    System_AssetsInitComplete = 100,
    System_PermanentAssetsInitComplete = 101,
    System_ConfigInitComplete = 102,
    System_ConfigInitFailed = 103,

    UI_DisplayLoadingUI = 200,
    UI_HideLoadingUI = 201,
    UI_SetLoadingUIInfo = 202,           ///< the text
    UI_SetLoadingUIProgress = 203,       ///< the progress, an int
    UI_LoadingUIProgressComplete = 204,  ///< the int 100
    UI_DisplayWaitTimeUI = 205,          ///< a WaitTimeActionClass
    UI_DisplayWaitUI = 206,
    UI_HideWaitUI = 207,
    UI_ShowTipsUI = 208,          ///< the text
    UI_ShowAffirmUI = 209,        ///< an AffirmRequest
    UI_ShowPlatformTipsUI = 210,  ///< the text

    TcpServer_ConnectNoNetwork = 1000,
    TcpServer_ConnectStart = 1001,
    TcpServer_ConnectSucceed = 1002,
    TcpServer_ConnectFailed = 1003,
    TcpServer_Disconnect = 1004,
    TcpServer_Exception = 1005,
    TcpServer_HeatBeatOverTime = 1006,

    WebSocketServer_ConnectNoNetwork = 1100,
    WebSocketServer_ConnectStart = 1101,
    WebSocketServer_ConnectSucceed = 1102,
    WebSocketServer_ConnectFailed = 1103,
    WebSocketServer_Disconnect = 1104,
    WebSocketServer_Exception = 1105,
    WebSocketServer_HeatBeatOverTime = 1106,
    Http_RequestConfiging = 1107,

    UIEvent_UIOpen = 2000,     ///< the view
    UIEvent_UIClose = 2001,    ///< the view
    UIEvent_UIDisplay = 2002,  ///< the view
    UIEvent_UIHide = 2003,     ///< the view
    UIEvent_Click_Before = 2004,
    UIEvent_DblClick_Before = 2005,
    UIEvent_ClickDown_Before = 2006,
    UIEvent_ClickUp_Before = 2007,
    UIEvent_Click = 2008,
    UIEvent_DblClick = 2009,
    UIEvent_ClickDown = 2010,
    UIEvent_ClickUp = 2011,

    KeyCode_Home = 3000,
    KeyCode_Escape = 3001,
};

/// What travels on `MainThreadDispatcher`.
enum class MainThreadMsg : std::uint32_t {
    App_Focus_True = 1,   ///< true
    App_Pause_False = 2,  ///< false
};

/// The host's callbacks on `ChannelDispatcher`. Each carries the host's text unless said otherwise.
struct ChannelRawMsg {
    static constexpr std::uint32_t OnAccountKitMobile = 1;
    static constexpr std::uint32_t OnLoginBindToken = 2;

    static constexpr std::uint32_t ShareSuccess = 100;                ///< a bool
    static constexpr std::uint32_t NetworkStatusChanged_True = 101;   ///< true
    static constexpr std::uint32_t NetworkStatusChanged_False = 102;  ///< false
    static constexpr std::uint32_t SendAdwords = 103;                 ///< no argument

    static constexpr std::uint32_t OnInterstitialAdClose = 200;
    static constexpr std::uint32_t OnVideoAdLoadStart = 201;
    static constexpr std::uint32_t OnVideoAdLoaded = 202;
    static constexpr std::uint32_t OnVideoAdFaiToLoaded = 203;
    static constexpr std::uint32_t OnVideoAdOpen = 204;
    static constexpr std::uint32_t OnVideoAdClick = 205;
    static constexpr std::uint32_t OnVideoAdRewarded = 206;
    static constexpr std::uint32_t OnVideoAdClosed = 207;
    static constexpr std::uint32_t OnAdEvent = 208;

    static constexpr std::uint32_t OnHandlePurchase = 300;
};

}  // namespace Astrolith
