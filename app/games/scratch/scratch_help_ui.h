/*
 * Declares three help pop-ups that share one template, and a controller for each. The template
 * names the package and asset, sets the layer, mask and animation, and connects the close button,
 * so a subclass supplies little more than its root type and asset name. A controller's `OpenUI`
 * passes its argument on, and the daily view overrides `OnOpen` to read it.
 */
#pragma once

#include "app/shell/view.h"
#include "app/ui_bindings/G004_help/bindings.h"
#include "framework/core/log/log_util.h"

namespace ProjectApp {

/// A pop-up of the help package: rules to read, and a button to close them.
template <class Root>
class ScratchHelpUI : public View<Root> {
protected:
    ScratchHelpUI(const Ref<BaseUICtrl>& controller, const char* assetName)
        : View<Root>(controller), assetName_(assetName) {}

    void OnOpen(const Arg&) override {
        // The base class depends on `Root`, so its members are found only through `this->`.
        CloseButtonOf(this->ui->com_bg)->onClick.Add(this, &ScratchHelpUI::OnCloseClick);
    }

private:
    void SetUIInfo(UIInfo& info) override {
        info = {.packageName = "G004_help",
                .assetName = assetName_,
                .layerType = UILayerType::Top,
                .isNeedUIMask = true,
                .isNeedUIAnimation = true};
    }

    void OnCloseClick() {
        LogUtil::Log("点击了关闭");
        this->CtrlCloseUI();
        // The controller holds only the newest of several.
        this->Close();
    }

    // Only the pointer is kept, so the text must outlive the view; the subclasses pass string
    // literals.
    const char* const assetName_;
};

/// The argument is the design of the card, whose symbols it shows.
class DialyScratchHelpUI : public ScratchHelpUI<UI::G004_help::com_helpDailyScratch> {
public:
    explicit DialyScratchHelpUI(const Ref<BaseUICtrl>& owner)
        : ScratchHelpUI(owner, "com_helpDailyScratch") {}

private:
    void OnOpen(const Arg& args) override;
};

class PayScratchHelpUI : public ScratchHelpUI<UI::G004_help::com_helpPayScratch> {
public:
    explicit PayScratchHelpUI(const Ref<BaseUICtrl>& owner) : ScratchHelpUI(owner, "com_helpPayScratch") {}
};

class BuyScratchHelpUI : public ScratchHelpUI<UI::G004_help::com_helpBuyScratch> {
public:
    explicit BuyScratchHelpUI(const Ref<BaseUICtrl>& owner) : ScratchHelpUI(owner, "com_helpBuyScratch") {}
};

class DialyScratchHelpUICtrl : public ViewCtrl<DialyScratchHelpUI, UICtrlMsg::DailyScratchHelpUI_Open,
                                               UICtrlMsg::DailyScratchHelpUI_Close> {
public:
    void OpenUI(const Arg& args = {}) override;
};

class PayScratchHelpUICtrl
    : public ViewCtrl<PayScratchHelpUI, UICtrlMsg::PayScratchHelpUI_Open, UICtrlMsg::PayScratchHelpUI_Close> {
public:
    void OpenUI(const Arg& args = {}) override;
};

class BuyScratchHelpUICtrl
    : public ViewCtrl<BuyScratchHelpUI, UICtrlMsg::BuyScratchHelpUI_Open, UICtrlMsg::BuyScratchHelpUI_Close> {
public:
    // Unlike the daily and pay controllers, this one does not ask `IsOpen` first and sends no
    // statistic, so a second call goes to `OpenAnother` again.
    void OpenUI(const Arg& args = {}) override { OpenAnother(args); }
};

}  // namespace ProjectApp
