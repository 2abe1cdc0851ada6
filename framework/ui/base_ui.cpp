/*
 * Takes a UI from creation to destruction. Requests to open, show, hide or close go out through
 * UIMgr, while the Process_ methods run the subclass hooks and keep the listeners and the asset
 * loader in step with them. OnCreated belongs after construction and before the rest, since it
 * settles the name and info that OnInit may rely on.
 */
#include "framework/ui/base_ui.h"

#include "framework/content/resources/asset_loader.h"
#include "framework/core/modules/base_ctrl.h"
#include "framework/ui/ui_mgr.h"
#include "platform/base/type_name.h"

namespace Astrolith {

BaseUI::BaseUI(Weak<BaseUICtrl> controller)
    : baseUICtrl(std::move(controller)), modelDispatcher(ModelDispatcher::Instance()) {}

BaseUI::~BaseUI() = default;

void BaseUI::OnCreated() {
    // On a fully built object typeid gives the derived class; in this class's constructor it would
    // give BaseUI.
    if (uiName.empty()) uiName = TypeName(typeid(*this));
    SetUIInfo(uiInfo);
    OnInit();
}

void BaseUI::Open(const Arg& args) {
    UIMgr::Instance()->OpenUI(RefOf(this), args);
}

void BaseUI::Close() {
    // Without a manager there is nothing to close, and the call does nothing.
    if (const auto manager = UIMgr::Existing()) manager->CloseUI(RefOf(this));
}

void BaseUI::CloseAtOnce() {
    if (const auto manager = UIMgr::Existing()) manager->CloseUI(RefOf(this), false);
}

void BaseUI::Display(const Arg& args) {
    if (const auto manager = UIMgr::Existing()) manager->DisplayUI(RefOf(this), args);
}

void BaseUI::Hide() {
    if (const auto manager = UIMgr::Existing()) manager->HideUI(RefOf(this));
}

void BaseUI::CtrlCloseUI() {
    // The controller is held weakly and may already be gone.
    if (const auto controller = baseUICtrl.Lock()) controller->CloseUI();
}

const Ref<DynamicAssetLoader>& BaseUI::loader() {
    // Made on first use, so a UI that loads nothing has no loader to release.
    if (!m_loader) m_loader = Make<DynamicAssetLoader>();
    return m_loader;
}

void BaseUI::Process_Open(const Arg& args) {
    AddListener();
    if (IsOpen()) {
        OnOpen(args);
    } else {
        // It closed halfway through adding, and went on to add the rest.
        RemoveListener();
    }
}

void BaseUI::Process_Close() {
    // Listening ends before OnClose, so the hook can tear down what the handlers use.
    StopListening();
    RemoveListener();
    OnClose();
}

void BaseUI::Process_Destroy() {
    StopListening();
    // Released before OnDestroy, which must not count on this loader's assets.
    if (m_loader) m_loader->Release();
    OnDestroy();
}

}  // namespace Astrolith
