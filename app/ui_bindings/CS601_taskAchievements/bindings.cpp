// Generated from assets/ui/CS601_taskAchievements by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/CS601_taskAchievements/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::CS601_taskAchievements {

void CS601_taskAchievementsBinder::BindAll() {
    platform::WidgetFactory::Register<com_taskAchievements>(com_taskAchievements::URL);
    platform::WidgetFactory::Register<com_taskTree>(com_taskTree::URL);
    platform::WidgetFactory::Register<com_taskItem>(com_taskItem::URL);
}

platform::Ref<com_taskAchievements> com_taskAchievements::CreateInstance() {
    return platform::Package::Create("CS601_taskAchievements", "com_taskAchievements").Cast<com_taskAchievements>();
}

void com_taskAchievements::OnConstructed() {
    platform::Panel::OnConstructed();
    btn_close = ChildAt(4).Cast<platform::Button>();
    list_taskTreeList = ChildAt(5).Cast<platform::List>();
}

platform::Ref<com_taskTree> com_taskTree::CreateInstance() {
    return platform::Package::Create("CS601_taskAchievements", "com_taskTree").Cast<com_taskTree>();
}

void com_taskTree::OnConstructed() {
    platform::Panel::OnConstructed();
    text_title = ChildAt(1).Cast<platform::TextField>();
    list_taskList = ChildAt(2).Cast<platform::List>();
}

platform::Ref<com_taskItem> com_taskItem::CreateInstance() {
    return platform::Package::Create("CS601_taskAchievements", "com_taskItem").Cast<com_taskItem>();
}

void com_taskItem::OnConstructed() {
    platform::Panel::OnConstructed();
    pb_taskProgress = ChildAt(3).Cast<platform::ProgressBar>();
    btn_claim = ChildAt(4).Cast<platform::Button>();
    text_taskDescribe = ChildAt(5).Cast<platform::TextField>();
    text_taskProgress = ChildAt(6).Cast<platform::TextField>();
    text_rewardValue = ChildAt(8).Cast<platform::TextField>();
}

}  // namespace UI::CS601_taskAchievements
