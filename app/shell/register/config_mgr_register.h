#pragma once

#include "platform/base/json.h"

namespace ProjectApp {

using platform::Json;

struct ConfigMgrRegister {
    /// Hands ConfigMgr the tables, in the order in which they are parsed.
    static void AutoRegisterConfig();
    /// Throws a `JsonError` naming the table, the row and the field, unless the file's tables hold every
    /// table that AutoRegisterConfig registers, each row fitting. It needs no registry, so that the asset
    /// build and the server check a file as the client reads it.
    static void CheckTables(const Json& tables);
};

}  // namespace ProjectApp
