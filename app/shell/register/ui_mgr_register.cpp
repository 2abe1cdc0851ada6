#include "app/shell/register/app_register.h"
#include "app/ui_bindings/C501_invite/bindings.h"
#include "app/ui_bindings/C502_wakeUp/bindings.h"
#include "app/ui_bindings/C503_redeem/bindings.h"
#include "app/ui_bindings/C504_raffle/bindings.h"
#include "app/ui_bindings/C505_tips/bindings.h"
#include "app/ui_bindings/C506_rewardAni/bindings.h"
#include "app/ui_bindings/CS601_taskAchievements/bindings.h"
#include "app/ui_bindings/CS602_rateUs/bindings.h"
#include "app/ui_bindings/CS603_gameWindows/bindings.h"
#include "app/ui_bindings/CS604_checkIn/bindings.h"
#include "app/ui_bindings/CS605_congratulation/bindings.h"
#include "app/ui_bindings/CS606_sprintActivity/bindings.h"
#include "app/ui_bindings/CS607_broadcast/bindings.h"
#include "app/ui_bindings/CS608_loading/bindings.h"
#include "app/ui_bindings/CS609_basicInfo/bindings.h"
#include "app/ui_bindings/G001_main/bindings.h"
#include "app/ui_bindings/G002_pay_scratch/bindings.h"
#include "app/ui_bindings/G003_daily_scratch/bindings.h"
#include "app/ui_bindings/G004_help/bindings.h"
#include "app/ui_bindings/G005_knocking_eggs/bindings.h"
#include "app/ui_bindings/G006_task_center/bindings.h"
#include "app/ui_bindings/G007_topicCard/bindings.h"
#include "app/ui_bindings/G008_setting/bindings.h"
#include "app/ui_bindings/G101_topicPopups/bindings.h"
#include "app/ui_bindings/G102_rewardPopups/bindings.h"
#include "app/ui_bindings/G103_gamePopups/bindings.h"
#include "framework/ui/ui_mgr.h"

namespace ProjectApp {

void UIMgrRegister::AutoRegisterBinder() {
    UI::C501_invite::C501_inviteBinder::BindAll();
    UI::C502_wakeUp::C502_wakeUpBinder::BindAll();
    UI::C503_redeem::C503_redeemBinder::BindAll();
    UI::C504_raffle::C504_raffleBinder::BindAll();
    UI::C505_tips::C505_tipsBinder::BindAll();
    UI::C506_rewardAni::C506_rewardAniBinder::BindAll();
    UI::CS601_taskAchievements::CS601_taskAchievementsBinder::BindAll();
    UI::CS602_rateUs::CS602_rateUsBinder::BindAll();
    UI::CS603_gameWindows::CS603_gameWindowsBinder::BindAll();
    UI::CS604_checkIn::CS604_checkInBinder::BindAll();
    UI::CS605_congratulation::CS605_congratulationBinder::BindAll();
    UI::CS606_sprintActivity::CS606_sprintActivityBinder::BindAll();
    UI::CS607_broadcast::CS607_broadcastBinder::BindAll();
    UI::CS608_loading::CS608_loadingBinder::BindAll();
    UI::CS609_basicInfo::CS609_basicInfoBinder::BindAll();
    UI::G001_main::G001_mainBinder::BindAll();
    UI::G002_pay_scratch::G002_pay_scratchBinder::BindAll();
    UI::G003_daily_scratch::G003_daily_scratchBinder::BindAll();
    UI::G004_help::G004_helpBinder::BindAll();
    UI::G005_knocking_eggs::G005_knocking_eggsBinder::BindAll();
    UI::G006_task_center::G006_task_centerBinder::BindAll();
    UI::G007_topicCard::G007_topicCardBinder::BindAll();
    UI::G008_setting::G008_settingBinder::BindAll();
    UI::G101_topicPopups::G101_topicPopupsBinder::BindAll();
    UI::G102_rewardPopups::G102_rewardPopupsBinder::BindAll();
    UI::G103_gamePopups::G103_gamePopupsBinder::BindAll();
}

void UIMgrRegister::AutoRegisterCommonPackage() {
    for (const char* name : {"A000_common", "A001_commonModule", "A002_bigBackground", "Font_number"}) {
        Astrolith::UIMgr::Instance()->RegisterCommonPackage(name);
    }
}

}  // namespace ProjectApp
