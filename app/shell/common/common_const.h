#pragma once

#include <string>

#include "app/prelude.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/widget_fwd.h"

namespace ProjectApp {

enum class RewardType { coin = 1, diamond = 2, cash = 4 };

/// The tabs of the cash-out page.
enum class RedeemType { gift = 0, paypal = 1, cash = 2 };

struct CommonConst : ProcessWide<CommonConst> {
    static constexpr const char* defaultHead = "icon_defaultHead";
    static constexpr const char* defaultCountry = "nation_default";
    static constexpr const char* defaultCountry_prefix = "nation_";
    static constexpr const char* congratulation_prefix = "congreatulation_";
    static constexpr const char* default_X = "\uFFFD";
    static constexpr const char* Sprite_prefix = "Sprite/";

    /// The ticker shows messages only while this is on. Switching it on sends `CtrlMsg::EnableBroadcast`.
    static bool OpenBroadcastFunc() { return Get().openBroadcastFunc; }
    static void SetOpenBroadcastFunc(bool isOn);

    /// The flying rewards dim the screen.
    bool RewardUIIsNeedMask = true;
    bool RaffleRedPiont = false;

private:
    bool openBroadcastFunc = true;
};

struct ColorConst : ProcessWide<ColorConst> {
    static constexpr const char* AllWhiteStr = "#FFFFFFFF";
    static constexpr const char* HalfWhiteStr = "#FFFFFF80";
    static constexpr const char* AllBlackStr = "#000000FF";
    static constexpr const char* RedStr = "#ff4348";
    static constexpr const char* GreenStr = "#7dfc46";
    static constexpr const char* BlueStr = "#27bbe5FF";

    /// Parses the texts above into the colours below.
    static void Init();

    Color AllWhite;
    Color HalfWhite;
    Color AllBlack;
    Color Red;
    Color Green;
    Color Blue;
};

struct GameConst : ProcessWide<GameConst> {
    static std::string PrivacyPolicyLink();
    static std::string ServiceAgreement();

    bool OpenRewardNotification = true;
    /// There are eggs left to knock, as far as the lobby has seen.
    bool OpenGoldenEggsPage = true;
};

/// Where the currency bar's icons are (in the stage root's coordinates), and its figures.
struct RewardDefaultConst {
    Vec2 coinPos;
    Weak<TextField> text_coin;
    Vec2 diamondPos;
    Weak<TextField> text_diamond;
};

/// The defaults of the flying rewards. The targets are empty until the currency bar has reported its own.
struct RewardConst : ProcessWide<RewardConst> {
    static constexpr const char* S_Coin = "icon_coins";
    static constexpr const char* S_Diamonds = "img_rewardDiamond";
    /// Seconds of the count-up.
    static constexpr float textTime = 0.5f;
    static constexpr const char* rewardAudio = "getrewards";

    Vec2 S_CoinPos;
    Vec2 S_DiamondsPos;
    Weak<TextField> S_CoinText;
    Weak<TextField> S_DiamondsText;
};

struct GameAudioConst {
    static constexpr const char* OpenEgg = "openegg";
    static constexpr const char* GetRewards = "getrewards";
    static constexpr const char* Scratching = "scratching";
};

}  // namespace ProjectApp
