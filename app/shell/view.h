#pragma once

#include <cstdint>

#include "app/prelude.h"
#include "app/shell/messages.h"
#include "framework/core/modules/base_ctrl.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/ui_mgr.h"
#include "platform/toolkit/button.h"

namespace ProjectApp {

/// A screen whose root is the generated class `Root` and whose controller is a `Ctrl`.
template <class Root, class Ctrl = BaseUICtrl>
class View : public BaseUI {
public:
    explicit View(const Ref<BaseUICtrl>& controller) : BaseUI(controller), ctrl(controller.Cast<Ctrl>()) {}

    const Weak<Ctrl> ctrl;
    /// From `OnBind` on. Its widgets stay safe to use after the view has closed.
    Ref<Root> ui;

protected:
    /// An override calls this first.
    void OnBind() override { ui = baseUI.As<Root>(); }
};

/// The controller of a screen that is open at most once. It opens on the `UICtrlMsg` `kOpen` and closes on
/// `kClose`; further listeners go in `AddListener`.
template <class Screen, std::uint32_t kOpen, std::uint32_t kClose>
class ViewCtrl : public BaseUICtrl {
public:
    void Init() override {
        Listen(uiCtrlDispatcher, kOpen, &BaseUICtrl::OpenUI);
        Listen(uiCtrlDispatcher, kClose, &BaseUICtrl::CloseUI);
        BaseUICtrl::Init();
        // An unopened view only says where its package is.
        UIMgr::Instance()->PrepareAhead(Make<Screen>(RefOf<BaseUICtrl>(this))->uiInfo);
    }

    void OpenUI(const Arg& args = {}) override {
        if (!IsOpen()) OpenAnother(args);
    }

    void CloseUI(const Arg& = {}) override {
        if (const Ref<BaseUI> view = std::exchange(ui, nullptr)) view->Close();
    }

protected:
    bool IsOpen() const { return ui && !ui->isClose; }

    /// Opens a new view and holds that one from now on; an earlier one stays open.
    void OpenAnother(const Arg& args) {
        ui = Make<Screen>(RefOf<BaseUICtrl>(this));
        ui->Open(args);
    }

    /// Empty while the screen is closed or closing.
    Ref<Screen> ui;
};

/// The close button of a pop-up's frame.
inline Ref<Widget> CloseButtonOf(const Ref<Panel>& frame) {
    return frame->Child("btn_close");
}

}  // namespace ProjectApp
