#pragma once

#include <string>

#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/subscriber.h"
#include "framework/net/ws_net_dispatcher.h"

namespace Astrolith {

/// Logic without a view. Created with Make, which runs Assignment and Init, and kept by ModuleMgr.
class BaseCtrl : public Object, public Subscriber {
public:
    /// Set by ModuleMgr, after Init has run.
    std::string ctrlName;

    /// AddListener, AddServerListener, then OnInit.
    virtual void Init();
    /// RemoveListener, RemoveServerListener and whatever Listen has added, then OnDispose.
    virtual void Dispose();

protected:
    void OnCreated() override;
    /// Takes the dispatchers.
    virtual void Assignment();

    virtual void OnInit() {}
    virtual void OnDispose() {}
    virtual void AddListener() {}
    virtual void AddServerListener() {}
    /// These two are only for listeners that were not added with Listen.
    virtual void RemoveListener() {}
    virtual void RemoveServerListener() {}

    /// Listens for the server message that the method takes: `ListenServer(&LobbyCtrl::OnInfo)`.
    template <class Class, class Reply>
    void ListenServer(void (Class::*method)(const Reply&)) {
        Listen(wsNetDispatcher, Reply::kName, method);
    }

    Ref<CtrlDispatcher> ctrlDispatcher;
    Ref<WSNetDispatcher> wsNetDispatcher;
};

/// The controller of one view. It listens for the view's open and close messages; nobody calls it directly.
class BaseUICtrl : public BaseCtrl {
public:
    virtual void OpenUI(const Arg& args = {}) = 0;
    virtual void CloseUI(const Arg& args = {}) = 0;

protected:
    void Assignment() override;

    Ref<UICtrlDispatcher> uiCtrlDispatcher;
};

}  // namespace Astrolith
