#pragma once

namespace ProjectApp {

struct ConfigMgrRegister {
    /// Hands ConfigMgr the tables, in the order in which they are parsed.
    static void AutoRegisterConfig();
};

}  // namespace ProjectApp
