#pragma once

#include <string>

#include "framework/core/managers/mgr.h"
#include "platform/base/json.h"
#include "platform/base/ordered_map.h"

namespace Astrolith {

class IVOModel;

/// The registry of the configuration tables.
class ConfigMgr : public BaseMgr<ConfigMgr> {
public:
    void Dispose() override;

    void AddConfigVOModel(const std::string& configName, Ref<IVOModel> model);
    std::size_t TableCount() const { return configVOModelDict.size(); }
    /// Reads every table within the call. `System_ConfigInitComplete` follows when all could be read, else
    /// `System_ConfigInitFailed`.
    void ParseAllConfig();
    /// Throws, naming the table, unless the file holds every registered table and each row fits its table.
    void CheckTables(const Json::Members& tables) const;
    /// A table's report that it is parsed.
    void OnOnceConfigComplete();

private:
    void OnAllConfigComplete();

    OrderedMap<std::string, Ref<IVOModel>> configVOModelDict;
    size_t completeConfigCount = 0;
};

}  // namespace Astrolith
