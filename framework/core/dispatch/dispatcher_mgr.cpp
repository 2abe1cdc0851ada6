#include "framework/core/dispatch/dispatcher_mgr.h"

#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/main_thread_dispatcher.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/ui/red_dot.h"

namespace Astrolith {
namespace {

template <class Dispatcher>
void Clear() {
    if (const Ref<Dispatcher> dispatcher = Dispatcher::Existing()) dispatcher->Clear();
}

}  // namespace

void DispatcherMgr::Dispose() {
    BaseMgr::Dispose();
    ClearAllDispatcher();
}

void DispatcherMgr::ClearAllDispatcher() {
    Clear<AppDispatcher>();
    Clear<ChannelDispatcher>();
    Clear<CtrlDispatcher>();
    Clear<GamePlayDispatcher>();
    Clear<MainThreadDispatcher>();
    Clear<ModelDispatcher>();
    Clear<RedDotDispatcher>();
    Clear<UICtrlDispatcher>();
    Clear<WSNetDispatcher>();
}

}  // namespace Astrolith
