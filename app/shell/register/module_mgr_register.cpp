#include "app/channel/channel_msg_common_ctrl.h"
#include "app/engagement/activities/activity_ui.h"
#include "app/engagement/broadcast/broadcast_model.h"
#include "app/engagement/broadcast/broadcast_ui.h"
#include "app/engagement/check_in/check_in_global.h"
#include "app/engagement/check_in/check_in_ui.h"
#include "app/engagement/currency_bar/basic_info_ui.h"
#include "app/engagement/invite/invite_ui.h"
#include "app/engagement/invite/referral_code_ui.h"
#include "app/engagement/rate_us/feed_back_ui.h"
#include "app/engagement/rate_us/full_rate_ui.h"
#include "app/engagement/rate_us/rate_us_ui.h"
#include "app/engagement/settings/setting_ui.h"
#include "app/engagement/tasks/task_achievement_ctrl.h"
#include "app/engagement/tasks/task_achievenment_ui.h"
#include "app/engagement/tasks/task_center_ui.h"
#include "app/engagement/tips/tips_ui.h"
#include "app/engagement/topic_cards/topic_card_ctrl.h"
#include "app/engagement/topic_cards/topic_card_model.h"
#include "app/engagement/topic_cards/topic_card_ui.h"
#include "app/engagement/topic_cards/topic_popups.h"
#include "app/engagement/wake_up/wake_up_rule_ui.h"
#include "app/engagement/wake_up/wake_up_ui.h"
#include "app/games/daily_scratch/daily_scratch_page_ui.h"
#include "app/games/golden_eggs/golden_eggs_ui.h"
#include "app/games/huge_win/huge_win_ui.h"
#include "app/games/lobby/claim_unlock_dialog_ui.h"
#include "app/games/lobby/main_ui.h"
#include "app/games/pay_scratch/pay_scratch_buy_ui.h"
#include "app/games/pay_scratch/pay_scratch_main_ui.h"
#include "app/games/scratch/scratch_help_ui.h"
#include "app/rewards/congratulation/common_congratulation_ui.h"
#include "app/rewards/flying_reward/reward_transition_ui.h"
#include "app/rewards/raffle/lottery_rank_ui.h"
#include "app/rewards/raffle/raffle_ctrl.h"
#include "app/rewards/raffle/raffle_reward_pop_ui.h"
#include "app/rewards/raffle/raffle_rules_ui.h"
#include "app/rewards/raffle/raffle_ui.h"
#include "app/rewards/raffle/ticket_banner_ui.h"
#include "app/rewards/redeem/gift_wallet_ui.h"
#include "app/rewards/redeem/redeem_login_ui.h"
#include "app/rewards/redeem/redeem_models.h"
#include "app/rewards/redeem/redeem_ui.h"
#include "app/shell/account/info_ctrl.h"
#include "app/shell/account/info_model.h"
#include "app/shell/account/preferences_data_ready_ctrl.h"
#include "app/shell/common/common_init_ctrl.h"
#include "app/shell/login/heart_beat_ctrl.h"
#include "app/shell/login/login_ctrl.h"
#include "app/shell/login/login_model.h"
#include "app/shell/register/app_register.h"
#include "app/shell/screens/game_loading_ui.h"
#include "app/shell/screens/loading_ui.h"
#include "app/shell/screens/login_ui.h"
#include "app/shell/screens/reconnect_ui.h"
#include "app/shell/screens/updata_ui.h"
#include "app/shell/screens/water_mask_ui.h"
#include "framework/core/modules/module_mgr.h"

namespace ProjectApp {
namespace {

/// Makes the module and keeps it under its class name.
template <class Module>
void Add() {
    const std::string name = TypeName(typeid(Module));
    if constexpr (std::is_base_of_v<BaseModel, Module>) {
        ModuleMgr::Instance()->AddModel(name, Make<Module>());
    } else if constexpr (std::is_base_of_v<BaseUICtrl, Module>) {
        ModuleMgr::Instance()->AddUICtrl(name, Make<Module>());
    } else {
        ModuleMgr::Instance()->AddCtrl(name, Make<Module>());
    }
}

}  // namespace

void ModuleMgrRegister::AutoRegisterModel() {
    Add<TaskCenterModel>();
    Add<TopicCardModel>();
    Add<InfoModel>();
    Add<LoginModel>();
    Add<ActivityModel>();
    Add<BroadcastModel>();
    Add<CheckInModel>();
    Add<RaffleModel>();
    Add<GiftCardModel>();
    Add<PayPalCardModel>();
    Add<TaskAchievementConfigModel>();
}

void ModuleMgrRegister::AutoRegisterCtrl() {
    Add<TopicCardCtrl>();
    Add<HeartBeatCtrl>();
    Add<InfoCtrl>();
    Add<LoginCtrl>();
    Add<ChannelMsg_CommonCtrl>();
    Add<CommonInitCtrl>();
    Add<PreferencesDataReadyCtrl>();
    Add<RaffleCtrl>();
    Add<TaskAchievementCtrl>();
}

void ModuleMgrRegister::AutoRegisterUICtrl() {
    Add<DailyScratchPageUICtrl>();
    Add<GoldenEggsUICtrl>();
    Add<BuyScratchHelpUICtrl>();
    Add<DialyScratchHelpUICtrl>();
    Add<PayScratchHelpUICtrl>();
    Add<ClaimUnlockDialogUICtrl>();
    Add<MainUICtrl>();
    Add<PayScratchUICtrl>();
    Add<PayScratchMainUICtrl>();
    Add<TaskCenterUICtrl>();
    Add<TopicCardUICtrl>();
    Add<TopicCardLevelUpUICtrl>();
    Add<TopicDetailsUICtrl>();
    Add<TopicEnergiesRuleUICtrl>();
    Add<TopicGotEnergiesUICtrl>();
    Add<TopicGotPiecesUICtrl>();
    Add<TopicMergedUICtrl>();
    Add<HugeWinUICtrl>();
    Add<SettingUICtrl>();
    Add<ActivityUICtrl>();
    Add<BasicInfoUICtrl>();
    Add<BroadcastUICtrl>();
    Add<CheckInUICtrl>();
    Add<CommonCongratulationUICtrl>();
    Add<GameLoadingUICtrl>();
    Add<LoginUICtrl>();
    Add<ReconnectUICtrl>();
    Add<UpdataUICtrl>();
    Add<WaterMaskUICtrl>();
    Add<InviteUICtrl>();
    Add<ReferralCodeUICtrl>();
    Add<LoadingUICtrl>();
    Add<LotteryRankUICtrl>();
    Add<RaffleRewardPopUICtrl>();
    Add<RaffleRulesUICtrl>();
    Add<RaffleUICtrl>();
    Add<TicketBannerUICtrl>();
    Add<FeedBackUICtrl>();
    Add<FullRateUICtrl>();
    Add<RateUsUICtrl>();
    Add<GiftWalletUICtrl>();
    Add<RedeemLoginUICtrl>();
    Add<RedeemUICtrl>();
    Add<RewardTransitionUICtrl>();
    Add<TaskAchievenmentUICtrl>();
    Add<TipsUICtrl>();
    Add<WakeUpRuleUICtrl>();
    Add<WakeUpUICtrl>();
}

}  // namespace ProjectApp
