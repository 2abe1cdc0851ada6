// Generated from assets/ui/G102_rewardPopups by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/G102_rewardPopups/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::G102_rewardPopups {

void G102_rewardPopupsBinder::BindAll() {
    platform::WidgetFactory::Register<com_hugeWinView>(com_hugeWinView::URL);
    platform::WidgetFactory::Register<com_hugeWin>(com_hugeWin::URL);
    platform::WidgetFactory::Register<com_reward>(com_reward::URL);
    platform::WidgetFactory::Register<com_rewardView>(com_rewardView::URL);
}

platform::Ref<com_hugeWinView> com_hugeWinView::CreateInstance() {
    return platform::Package::Create("G102_rewardPopups", "com_hugeWinView").Cast<com_hugeWinView>();
}

void com_hugeWinView::OnConstructed() {
    platform::Panel::OnConstructed();
    com_reward = ChildAt(0).Cast<G102_rewardPopups::com_hugeWin>();
}

platform::Ref<com_hugeWin> com_hugeWin::CreateInstance() {
    return platform::Package::Create("G102_rewardPopups", "com_hugeWin").Cast<com_hugeWin>();
}

void com_hugeWin::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_video = ControllerAt(0);
    com_bg = ChildAt(0).Cast<platform::Panel>();
    gld_reward = ChildAt(2).Cast<platform::Loader>();
    text_content = ChildAt(3).Cast<platform::TextField>();
    text_count = ChildAt(4).Cast<platform::TextField>();
    btn_play = ChildAt(5).Cast<platform::Button>();
    btn_get = ChildAt(6).Cast<platform::Button>();
}

platform::Ref<com_reward> com_reward::CreateInstance() {
    return platform::Package::Create("G102_rewardPopups", "com_reward").Cast<com_reward>();
}

void com_reward::OnConstructed() {
    platform::Panel::OnConstructed();
    text_title = ChildAt(2).Cast<platform::TextField>();
    text_rewardNumber = ChildAt(3).Cast<platform::TextField>();
    btn_claim = ChildAt(4).Cast<platform::Button>();
    gld_reward = ChildAt(5).Cast<platform::Loader>();
}

platform::Ref<com_rewardView> com_rewardView::CreateInstance() {
    return platform::Package::Create("G102_rewardPopups", "com_rewardView").Cast<com_rewardView>();
}

void com_rewardView::OnConstructed() {
    platform::Panel::OnConstructed();
    com_reward = ChildAt(0).Cast<G102_rewardPopups::com_reward>();
}

}  // namespace UI::G102_rewardPopups
