#include "app/engagement/tips/tips_ui.h"

namespace ProjectApp {

void TipsUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C505_tips", .assetName = "com_tips", .layerType = UILayerType::Highest};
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
