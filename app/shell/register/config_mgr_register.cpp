#include "app/shell/register/config_mgr_register.h"

#include "app/shell/tables/common_tables.h"
#include "app/shell/tables/engagement_tables.h"
#include "app/shell/tables/prize_tables.h"
#include "app/shell/tables/task_table.h"
#include "app/shell/tables/topic_card_tables.h"
#include "framework/content/config/config_mgr.h"

namespace ProjectApp {
namespace {

void CheckOne(const Json::Members& tables, const VOModelLoader& model) {
    const std::string name = model.VOName();
    const Json* table = tables.Find(name);
    if (!table) throw JsonError("no table " + name);
    try {
        model.CheckRows(*table);
    } catch (const JsonError& error) {
        throw JsonError(name + ", " + error.what());
    }
}

template <class... Tables>
struct TableList {
    static void Register() {
        (ConfigMgr::Instance()->AddConfigVOModel(Tables::Instance()->VOName(), Tables::Instance()), ...);
    }
    /// With tables of its own, so that nothing of a running client is touched.
    static void Check(const Json::Members& tables) { (CheckOne(tables, *Make<Tables>()), ...); }
};

using GameTables =
    TableList<CardNameVOModel, CardVOModel, CheckInVOModel, ClaimScratchVOModel, CommonVOModel,
              DailyScratchVOModel, GameCommonVOModel, GoldEggRewardVOModel, GoldEggVOModel, LanguageVOModel,
              PayScratchVOModel, RedeemVOModel, ScratchVOModel, ShareConfigVOModel, TaskVOModel>;

}  // namespace

void ConfigMgrRegister::AutoRegisterConfig() {
    GameTables::Register();
}

void ConfigMgrRegister::CheckTables(const Json& tables) {
    if (!tables.IsObject()) throw JsonError("the tables are not an object of tables by name");
    GameTables::Check(tables.AsObject());
}

}  // namespace ProjectApp
