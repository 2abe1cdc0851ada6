/*
 * Holds the registered table models and takes them through one parse: each is initialised and
 * reports back, and the last report releases the assets, lets the modules read their data and then
 * announces completion. Models have to be registered before the parse, because the reports are
 * counted against the number registered. The same registry serves to check the tables of a
 * configuration file.
 */
#include "framework/content/config/config_mgr.h"

#include "framework/core/app/app_const.h"
#include "framework/core/dispatch/app_msg.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/log/log_util.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/tables/vo_model.h"

namespace Astrolith {

void ConfigMgr::Dispose() {
    BaseMgr::Dispose();
    for (const Ref<IVOModel>& model : configVOModelDict.Values()) model->Dispose();
    configVOModelDict.Clear();
}

void ConfigMgr::AddConfigVOModel(const std::string& configName, Ref<IVOModel> model) {
    configVOModelDict.Set(configName, std::move(model));
}

void ConfigMgr::ParseAllConfig() {
    LogUtil::LogFormat("[ConfigMgr]ConfigInternalVersion: {0} | ConfigServerVersion: {1}",
                       AppConst::Get().ConfigInternalVersion, AppConst::Get().ConfigServerVersion);
    LogUtil::LogFormat("[ConfigMgr]Total Config Number:{0}", configVOModelDict.size());
    // Reset before the models start, as they report during the loop below.
    completeConfigCount = 0;
    for (const Ref<IVOModel>& model : configVOModelDict.Values()) model->Init();
    // Without models no report would ever come, so completion is called here.
    if (configVOModelDict.empty()) OnAllConfigComplete();
}

void ConfigMgr::CheckTables(const Json::Members& tables) const {
    for (const auto& [name, model] : configVOModelDict) {
        const Json* table = tables.Find(name);
        if (!table) throw JsonError("no table " + name);
        try {
            model->CheckRows(*table);
        } catch (const JsonError& error) {
            throw JsonError(name + ", " + error.what());
        }
    }
}

void ConfigMgr::OnOnceConfigComplete() {
    // With 3 tables of which one fails to report, the count stops at 2 and completion is not
    // announced.
    if (++completeConfigCount == configVOModelDict.size()) OnAllConfigComplete();
}

void ConfigMgr::OnAllConfigComplete() {
    LogUtil::Log("[ConfigMgr]Parse End");
    for (const Ref<IVOModel>& model : configVOModelDict.Values()) model->ReleaseAsset();
    ModuleMgr::Instance()->ModuleReadData();
    AppDispatcher::Instance()->Dispatch(AppMsg::System_ConfigInitComplete);
}

}  // namespace Astrolith
