/*
 * Gives numbers to the events through which controllers, views and models reach each other without
 * direct calls. Each struct belongs to one dispatcher, save for an event marked otherwise, and the
 * same number may occur in several structs. A number thus has a meaning only together with its
 * dispatcher. The constants are plain integers: the compiler notices neither a number used twice
 * nor an argument of the wrong type, so sender and listener have to agree on both.
 */
#pragma once

#include <cstdint>

namespace ProjectApp {

/// Events between controllers, carried by `CtrlDispatcher`. A comment names the argument; the rest have none.
struct CtrlMsg {
    // Sent for the first successful login only; those after a lost connection send
    // Login_ReloginSucceed. A listener that must act after every login needs both. The number 1 is
    // also UpdateUI_ShowNeed and Database_UpdateUSD, which travel on other dispatchers.
    static constexpr uint32_t Login_Succeed = 1;
    static constexpr uint32_t Login_ReloginWaitDelay = 2;  ///< int, seconds
    // LoginCtrl connects by itself when the wait ends, so a listener has no need to start a login
    // here.
    static constexpr uint32_t Login_ReloginWaitDelayEnd = 3;
    static constexpr uint32_t Login_ReloginSucceed = 4;  ///< int, completed logins of this process
    static constexpr uint32_t Preferences_Inited = 5;
    static constexpr uint32_t Info_Inited = 6;
    static constexpr uint32_t Info_Updated = 7;
    static constexpr uint32_t Game_StartBefore = 8;
    static constexpr uint32_t Game_Start = 9;

    // The numbers jump to 100 here, which leaves 10 to 99 free for events of the first group.
    static constexpr uint32_t Module_InviteCountChange = 100;  ///< int, `invite.count`
    static constexpr uint32_t Module_GiftSwitchChange = 101;
    static constexpr uint32_t Module_RankCommissionChange = 102;  ///< the `rank_commision` list

    // From here the numbers are written out one by one, and gaps are harmless: 19013 is unused in
    // this group and 19104 in the raffle group. A new event may take any number that is free in
    // the whole struct, not just in its group.
    static constexpr uint32_t NewDays = 19001;
    static constexpr uint32_t NewMonth = 19002;
    static constexpr uint32_t ClaimTaskAchievement = 19003;  ///< `TaskVO`
    static constexpr uint32_t UpdataTaskAchivenmentUI = 19004;
    static constexpr uint32_t BindLoginTokenFinish = 19005;
    static constexpr uint32_t BindMobileFinish = 19006;
    static constexpr uint32_t InvitedSuccess = 19007;
    // Start, finish, win and lose are four events with numbers of their own, so a listener
    // registers for each one it needs.
    static constexpr uint32_t DailyChallengeStart = 19008;
    static constexpr uint32_t DailyChallengeFinish = 19009;
    static constexpr uint32_t DailyChallengeWin = 19010;
    static constexpr uint32_t DailyChallengeLose = 19011;
    static constexpr uint32_t AddBroadcast = 19012;  ///< `S2C_broadcast_data`
    static constexpr uint32_t EnableBroadcast = 19014;
    static constexpr uint32_t NextGameStartProcess = 19015;
    static constexpr uint32_t GameStartProcessFinish = 19016;
    static constexpr uint32_t OpenNormalView = 19017;
    static constexpr uint32_t SetRewardConst = 19018;  ///< `RewardDefaultConst`

    // Opens the raffle numbers, but those below are literals and not sums: changing this one would
    // not move them.
    static constexpr uint32_t CtrlMsg_Raffle = 19100;
    static constexpr uint32_t InitRafflePopupsProcess = 19101;
    static constexpr uint32_t NextRafflePopupsProcess = 19102;
    static constexpr uint32_t RafflePopupsProcessFinish = 19103;
    static constexpr uint32_t FreshRaffleExtraInfo = 19105;
    static constexpr uint32_t FreshRaffleHistoryInfo = 19106;
    static constexpr uint32_t BuyTicketMsg = 19107;  ///< int, the pack's row
    static constexpr uint32_t FreshRaffleInfoMsg = 19108;
    // As the argument may be missing, a listener has to check that there is one before it reads
    // the bool.
    static constexpr uint32_t GetFreeOrADTicketMsg = 19109;  ///< bool, true for a video ticket; or none
    static constexpr uint32_t GetRaffleRewardMsg = 19110;
    static constexpr uint32_t FreshRaffleBasicInfo = 19111;

    // These are events between controllers, apart from the view requests with similar names in
    // UICtrlMsg: OpenRaffle is 19507 on CtrlDispatcher, C_OpenRaffleUI is 10119 on
    // UICtrlDispatcher. Sending one in place of the other reaches different listeners.
    static constexpr uint32_t OpenCheckIn = 19501;
    static constexpr uint32_t OpenOffline = 19502;
    static constexpr uint32_t OpenSubscribe = 19503;
    static constexpr uint32_t OpenReferralCode = 19504;
    static constexpr uint32_t OpenSpin = 19505;
    static constexpr uint32_t OpenSetting = 19506;
    static constexpr uint32_t OpenRaffle = 19507;
    static constexpr uint32_t OpenRaffleRules = 19508;
    static constexpr uint32_t OpenRaffleReward = 19509;

    // UICtrlMsg has a constant of the same name with the value 20000, so the struct's name matters
    // here. The two numbers below are written out and do not follow a change of this one.
    static constexpr uint32_t BASE_Yn = 25000;
    static constexpr uint32_t FreshTopicCardInfo = 25001;
    static constexpr uint32_t GetTopicCardPieces_Init = 25002;  ///< `PiecesInfo`

    // Here the numbers are sums, 35001 and 35002, and move with the base. A new base must keep
    // them clear of the other groups.
    static constexpr uint32_t BASE_CTRL = 35000;
    static constexpr uint32_t C2S_get_scratcher_award_MSG = BASE_CTRL + 1;
    // Not the same event as UICtrlMsg::MainUI_Open, which is 30001 and goes through the other
    // dispatcher.
    static constexpr uint32_t MAINUI_OPEN = BASE_CTRL + 2;
};

/// Requests to open, close and refresh views, carried by `UICtrlDispatcher`.
struct UICtrlMsg {
    // The two update requests carry different types, so the argument of one cannot be passed with
    // the other.
    static constexpr uint32_t UpdateUI_ShowNeed = 1;  ///< `UpdateUIData`
    static constexpr uint32_t UpdateUI_ShowMust = 2;  ///< `Protocol::Update`

    // From 10101 to 10158 the numbers come in pairs: an odd one opens a view and the next even one
    // closes it, as 10119 and 10120 do for the raffle. A new view should take two numbers, to keep
    // the pairs whole.
    static constexpr uint32_t C_OpenBroadcastUI = 10101;
    static constexpr uint32_t C_CloseBroadcastUI = 10102;
    static constexpr uint32_t C_OpenCheckInUI = 10103;
    static constexpr uint32_t C_CloseCheckInUI = 10104;
    static constexpr uint32_t C_OpenReconnectUI = 10105;
    static constexpr uint32_t C_CloseReconnectUI = 10106;
    // Its counterpart is C_CloseUpdateUI; the two spellings differ, so a search for one misses the
    // other.
    static constexpr uint32_t C_OpenUpdataUI = 10107;
    static constexpr uint32_t C_CloseUpdateUI = 10108;
    static constexpr uint32_t C_OpenFeedBackUI = 10109;
    static constexpr uint32_t C_CloseFeedBackUI = 10110;
    static constexpr uint32_t C_OpenRateUsUI = 10111;
    static constexpr uint32_t C_CloseRateUsUI = 10112;
    static constexpr uint32_t C_OpenFullRateUI = 10113;
    static constexpr uint32_t C_CloseFullRateUI = 10114;
    static constexpr uint32_t C_OpenInviteUI = 10115;
    static constexpr uint32_t C_CloseInviteUI = 10116;
    static constexpr uint32_t C_OpenReferralCodeUI = 10117;
    static constexpr uint32_t C_CloseReferralCodeUI = 10118;
    static constexpr uint32_t C_OpenRaffleUI = 10119;
    static constexpr uint32_t C_CloseRaffleUI = 10120;
    static constexpr uint32_t C_OpenLotteryRankUI = 10121;
    static constexpr uint32_t C_CloseLotteryRankUI = 10122;
    static constexpr uint32_t C_OpenRaffleRewardUI = 10123;
    static constexpr uint32_t C_CloseRaffleRewardUI = 10124;
    static constexpr uint32_t C_OpenLoginUI = 10125;
    static constexpr uint32_t C_CloseLoginUI = 10126;
    static constexpr uint32_t C_OpenTaskAchievementUI = 10127;
    static constexpr uint32_t C_CloseTaskAchievementUI = 10128;
    static constexpr uint32_t C_OpenRewardTrasitionUI = 10129;
    static constexpr uint32_t C_CloseRewardTrasitionUI = 10130;
    static constexpr uint32_t C_OpenWakeUpUI = 10131;
    static constexpr uint32_t C_CloseWakeUpUI = 10132;
    static constexpr uint32_t C_OpenWakeUpRuleUI = 10133;
    static constexpr uint32_t C_CloseWakeUpRuleUI = 10134;
    // The names now end in _Open and _Close, while the numbers and their pairs run on unbroken.
    static constexpr uint32_t BasicInfoUI_Open = 10135;
    static constexpr uint32_t BasicInfoUI_Close = 10136;
    static constexpr uint32_t GameLoadingUI_Open = 10137;
    static constexpr uint32_t GameLoadingUI_Close = 10138;
    static constexpr uint32_t ActivityUI_Open = 10139;
    static constexpr uint32_t ActivityUI_Close = 10140;
    static constexpr uint32_t CongratulationUI_Open = 10141;
    static constexpr uint32_t CongratulationUI_Close = 10142;
    static constexpr uint32_t C_OpenRedeemUI = 10143;
    static constexpr uint32_t C_CloseRedeemUI = 10144;
    static constexpr uint32_t C_OpenCashLoginUI = 10145;
    static constexpr uint32_t C_CloseCashLoginUI = 10146;
    static constexpr uint32_t C_OpenGiftWalletUI = 10147;
    static constexpr uint32_t C_CloseGiftWalletUI = 10148;
    // Separate from GameLoadingUI_Open, which is 10137: closing one does not close the other.
    static constexpr uint32_t Ctrl_LoadingOpen = 10149;
    static constexpr uint32_t Ctrl_LoadingClose = 10150;
    static constexpr uint32_t C_OpenTipsUI = 10151;
    static constexpr uint32_t C_CloseTipsUI = 10152;
    static constexpr uint32_t WaterMaskUI_Open = 10153;
    static constexpr uint32_t WaterMaskUI_Close = 10154;
    static constexpr uint32_t TicketBannerUI_Open = 10155;
    static constexpr uint32_t TicketBannerUI_Close = 10156;
    static constexpr uint32_t RaffleRulesUI_Open = 10157;
    static constexpr uint32_t RaffleRulesUI_Close = 10158;

    // A second pair about reconnecting, besides C_OpenReconnectUI and C_CloseReconnectUI at 10105
    // and 10106. Each pair has its own listeners.
    static constexpr uint32_t OpenReconnectFunc = 18003;
    static constexpr uint32_t CloseReconnectFunc = 18004;

    // The views of this group keep the pairing, from 20001 and 20002 up to 20017 and 20018, with
    // numbers written out and independent of this base.
    static constexpr uint32_t BASE_Yn = 20000;
    static constexpr uint32_t TopicCardLevelUpUI_Open = 20001;
    static constexpr uint32_t TopicCardLevelUpUI_Close = 20002;
    static constexpr uint32_t TopicDetailsUI_Open = 20003;
    static constexpr uint32_t TopicDetailsUI_Close = 20004;
    static constexpr uint32_t TopicGotEnergiesUI_Open = 20005;
    static constexpr uint32_t TopicGotEnergiesUI_Close = 20006;
    static constexpr uint32_t TopicGotPiecesUI_Open = 20007;
    static constexpr uint32_t TopicGotPiecesUI_Close = 20008;
    static constexpr uint32_t TopicEnergiesRuleUI_Open = 20009;
    static constexpr uint32_t TopicEnergiesRuleUI_Close = 20010;
    static constexpr uint32_t TopicMergedUI_Open = 20011;
    static constexpr uint32_t TopicMergedUI_Close = 20012;
    static constexpr uint32_t TopicCardUI_Open = 20013;
    static constexpr uint32_t TopicCardUI_Close = 20014;
    static constexpr uint32_t HugeWinUI_Open = 20015;
    static constexpr uint32_t HugeWinUI_Close = 20016;
    static constexpr uint32_t SettingUI_Open = 20017;
    static constexpr uint32_t SettingUI_Close = 20018;

    // The numbers below are sums, from 30001 to 30025. They must stay clear of CtrlMsg's too,
    // because RefreshDailyScratchCountdown, 30019, is sent on CtrlDispatcher; there the nearest
    // numbers are 25002 and 35001.
    static constexpr uint32_t BASE_PLAYUI = 30000;
    static constexpr uint32_t MainUI_Open = BASE_PLAYUI + 1;
    static constexpr uint32_t MainUI_Close = BASE_PLAYUI + 2;
    static constexpr uint32_t DailyScratchPageUI_Open = BASE_PLAYUI + 3;
    static constexpr uint32_t DailyScratchPageUI_Close = BASE_PLAYUI + 4;
    static constexpr uint32_t TaskCenterUI_Open = BASE_PLAYUI + 5;
    static constexpr uint32_t TaskCenterUI_Close = BASE_PLAYUI + 6;
    static constexpr uint32_t BuyScratchHelpUI_Open = BASE_PLAYUI + 7;
    static constexpr uint32_t BuyScratchHelpUI_Close = BASE_PLAYUI + 8;
    static constexpr uint32_t DailyScratchHelpUI_Open = BASE_PLAYUI + 9;
    static constexpr uint32_t DailyScratchHelpUI_Close = BASE_PLAYUI + 10;
    static constexpr uint32_t PayScratchHelpUI_Open = BASE_PLAYUI + 11;
    static constexpr uint32_t PayScratchHelpUI_Close = BASE_PLAYUI + 12;
    static constexpr uint32_t GoldenEggsUI_Open = BASE_PLAYUI + 13;
    static constexpr uint32_t GoldenEggsUI_Close = BASE_PLAYUI + 14;
    static constexpr uint32_t PayScratchUI_Open = BASE_PLAYUI + 15;
    static constexpr uint32_t PayScratchUI_Close = BASE_PLAYUI + 16;
    static constexpr uint32_t PayScratchMainUI_Open = BASE_PLAYUI + 17;
    static constexpr uint32_t PayScratchMainUI_Close = BASE_PLAYUI + 18;
    /// Travels on `CtrlDispatcher`, with a `CardExpireInfo`.
    static constexpr uint32_t RefreshDailyScratchCountdown = BASE_PLAYUI + 19;
    static constexpr uint32_t AutoLauncherDailyScratchPage = BASE_PLAYUI + 20;
    static constexpr uint32_t RemoveDailyScratcherItem = BASE_PLAYUI + 21;  ///< int, the design id
    // The three single events before this one shift the pairs: here the even number opens, 30022,
    // and the odd one closes, 30023. Code must not tell opening from closing by whether a number
    // is odd.
    static constexpr uint32_t ClaimUnlockDialogUI_Open = BASE_PLAYUI + 22;
    static constexpr uint32_t ClaimUnlockDialogUI_Close = BASE_PLAYUI + 23;
    static constexpr uint32_t FooUI_Open = BASE_PLAYUI + 24;
    static constexpr uint32_t FooUI_Close = BASE_PLAYUI + 25;
};

/// Changes of the balances that the server owns, carried by `ModelDispatcher` without an argument.
struct ModelMsg {
    // As no amount comes along, a listener has to read the new balance for itself.
    static constexpr uint32_t Database_UpdateUSD = 1;
    static constexpr uint32_t Database_UpdateCredit = 2;
};

}  // namespace ProjectApp
