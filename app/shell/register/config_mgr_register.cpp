#include "app/shell/register/config_mgr_register.h"

#include "app/shell/tables/common_tables.h"
#include "app/shell/tables/engagement_tables.h"
#include "app/shell/tables/prize_tables.h"
#include "app/shell/tables/task_table.h"
#include "app/shell/tables/topic_card_tables.h"
#include "framework/content/config/config_mgr.h"

namespace ProjectApp {
namespace {

template <class... Tables>
void RegisterTables() {
    (ConfigMgr::Instance()->AddConfigVOModel(Tables::Instance()->VOName(), Tables::Instance()), ...);
}

}  // namespace

void ConfigMgrRegister::AutoRegisterConfig() {
    RegisterTables<CardNameVOModel, CardVOModel, CheckInVOModel, ClaimScratchVOModel, CommonVOModel,
                   DailyScratchVOModel, GameCommonVOModel, GoldEggRewardVOModel, GoldEggVOModel,
                   LanguageVOModel, PayScratchVOModel, RedeemVOModel, ScratchVOModel, ShareConfigVOModel,
                   TaskVOModel>();
}

}  // namespace ProjectApp
