#pragma once

#include "app/shell/app_helper.h"
#include "app/shell/view.h"
#include "app/ui_bindings/CS603_gameWindows/bindings.h"

namespace ProjectApp {

class UpdataUICtrl;

/// Offers or demands a new version. It opens with the index of the page that says which.
class UpdataUI : public View<UI::CS603_gameWindows::com_gameUpdate, UpdataUICtrl> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg& page) override;
};

class UpdataUICtrl : public ViewCtrl<UpdataUI, UICtrlMsg::C_OpenUpdataUI, UICtrlMsg::C_CloseUpdateUI> {
public:
    /// Declines the update.
    void CloseUI(const Arg& args = {}) override;
    /// Hands the update to the host and quits.
    void OnGameUpdata();

private:
    void AddListener() override;
    void OnShowNeed(const Arg& args);
    void OnShowMust(const Arg& args);
    void ShowPage(int page);

    Ref<UpdateUIData> uIData;
};

}  // namespace ProjectApp
