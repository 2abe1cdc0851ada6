#pragma once

namespace ProjectApp {

struct WSNetMgrRegister {
    /// Tells WSNetMgr every request that it may send and every reply that it can read.
    static void AutoRegisterProtoType();
};

}  // namespace ProjectApp
