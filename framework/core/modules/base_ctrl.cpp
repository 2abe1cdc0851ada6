/*
 * Runs the life of a controller: the dispatchers are taken before listeners are added, because
 * ListenServer needs wsNetDispatcher, and the listeners are gone before OnDispose runs.
 */
#include "framework/core/modules/base_ctrl.h"

#include "framework/net/ws_net_dispatcher.h"

namespace Astrolith {

void BaseCtrl::OnCreated() {
    Assignment();
    Init();
}

void BaseCtrl::Assignment() {
    ctrlDispatcher = CtrlDispatcher::Instance();
    wsNetDispatcher = WSNetDispatcher::Instance();
}

void BaseCtrl::Init() {
    AddListener();
    AddServerListener();
    OnInit();
}

void BaseCtrl::Dispose() {
    RemoveListener();
    RemoveServerListener();
    StopListening();
    OnDispose();
}

void BaseUICtrl::Assignment() {
    // OnCreated reaches this override before Init, so AddListener can already use
    // uiCtrlDispatcher.
    BaseCtrl::Assignment();
    uiCtrlDispatcher = UICtrlDispatcher::Instance();
}

}  // namespace Astrolith
