#pragma once

#include "app/prelude.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/subscriber.h"
#include "platform/toolkit/widget.h"

namespace ProjectApp {

/// The controller of one list row or sub-component, T being its generated class.
template <class T>
class GCtrl : public Object, public Subscriber {
public:
    explicit GCtrl(const Ref<Widget>& com) : ui(com.As<T>()) {}

    virtual void SetData(const Arg& data) {
        mData = data;
        OnFreshView();
    }

    /// Empty when the component is not a T.
    const Ref<T> ui;

protected:
    void OnCreated() override {
        OnBind();
        InitUI();
    }

    virtual void OnBind() {}
    virtual void InitUI() { AddListener(); }
    /// The listeners fall silent when the controller is dropped.
    virtual void AddListener() {}
    virtual void OnFreshView() {}

    const Ref<UICtrlDispatcher> uiCtrlDispatcher = UICtrlDispatcher::Instance();
    const Ref<CtrlDispatcher> ctrlDispatcher = CtrlDispatcher::Instance();
    Arg mData;
};

/// The controller of a row, made on first use. The row keeps it until the row is disposed.
template <class RowCtrl>
Ref<RowCtrl> CtrlOf(const Ref<Widget>& row) {
    if (!row->attachment) row->attachment = Make<RowCtrl>(row);
    return row->attachment.Cast<RowCtrl>();
}

}  // namespace ProjectApp
