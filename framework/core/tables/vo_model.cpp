/*
 * Loads a table's configuration file, passes the parser to a callback and reports the finished
 * table to ConfigMgr.
 */
#include "framework/core/tables/vo_model.h"

#include "framework/content/config/config_mgr.h"
#include "framework/content/config/json_config_parser.h"
#include "framework/content/resources/res_mgr.h"
#include "framework/core/app/app_const.h"
#include "framework/core/log/log_util.h"

namespace Astrolith {

void VOModelLoader::ReleaseAsset() {
    ResMgr::Instance()->Unload(assetPath);
}

void VOModelLoader::Load(Action<JsonConfigParser&> onLoaded) {
    LogUtil::LogFormat("[Config]Parse: {0} - {1}", VOName(), DescName());
    // Kept in the member because ReleaseAsset unloads by this same path, so Load has to come
    // first.
    assetPath = "Data/Config/" + AppConst::Get().ConfigInternalVersion;
    // The parser lives just for this call, so the callback must not keep its reference.
    JsonConfigParser parser(assetPath, VOName(), std::move(onLoaded));
}

void VOModelLoader::ParseComplete() {
    ConfigMgr::Instance()->OnOnceConfigComplete();
}

}  // namespace Astrolith
