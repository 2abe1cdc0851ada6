#pragma once

#include "framework/core/dispatch/subscriber.h"

namespace platform {
class Widget;
}

namespace Astrolith {

/// The controller of one list item or sub-component, T being its generated class. Created with Make, which
/// runs Init; its view keeps it and disposes it.
template <class T>
class BaseGCtrl : public Object, public Subscriber {
public:
    explicit BaseGCtrl(const Ref<Widget>& component)
        : uiComponent(component), ui(component.template As<T>()) {}

    virtual void Init() { AddListener(); }
    virtual void Dispose() {
        RemoveListener();
        StopListening();
    }
    virtual void SetData(const Arg& itemData) {
        data = itemData;
        OnRefreshUI();
    }

    const Ref<Widget> uiComponent;
    /// Empty when the component is not a T.
    const Ref<T> ui;
    Arg data;

protected:
    void OnCreated() override { Init(); }

    virtual void OnRefreshUI() {}
    virtual void AddListener() {}
    /// Only for listeners that were not added with Listen.
    virtual void RemoveListener() {}
};

}  // namespace Astrolith
