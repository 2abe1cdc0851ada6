#include "app/engagement/tips/tips_ui.h"

#include "framework/ui/ui_mgr.h"

namespace ProjectApp {

void TipsUI::SetUIInfo(UIInfo& info) {
    // The loading screen lies above the layer Highest, and a tip of the start, such as "Update configuration
    // error", would be hidden under it; only then does the tip go above it.
    const bool isLoading = UIMgr::Instance()->IsExistUI("LoadingUI");
    info = {.packageName = "C505_tips",
            .assetName = "com_tips",
            .layerType = isLoading ? UILayerType::System : UILayerType::Highest};
}

void TipsUI::OnOpen(const Arg& text) {
    SetTipsContent(text.As<std::string>().value_or(""));
}

void TipsUI::InitAni() {
    ui->com_tipContent->tra_rise->SetHook("End", {this, &TipsUI::Close});
}

void TipsUI::SetTipsContent(const std::string& text) {
    ui->com_tipContent->text_content->SetText(text);
    ui->com_tipContent->tra_rise->Play();
}

}  // namespace ProjectApp
