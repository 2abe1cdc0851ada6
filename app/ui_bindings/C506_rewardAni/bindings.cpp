// Generated from assets/ui/C506_rewardAni by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/C506_rewardAni/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::C506_rewardAni {

void C506_rewardAniBinder::BindAll() {
    platform::WidgetFactory::Register<com_rewardAni>(com_rewardAni::URL);
}

platform::Ref<com_rewardAni> com_rewardAni::CreateInstance() {
    return platform::Package::Create("C506_rewardAni", "com_rewardAni").Cast<com_rewardAni>();
}

void com_rewardAni::OnConstructed() {
    platform::Panel::OnConstructed();
    gld_reward1 = ChildAt(0).Cast<platform::Loader>();
    gld_reward2 = ChildAt(1).Cast<platform::Loader>();
    gld_reward3 = ChildAt(2).Cast<platform::Loader>();
    gld_reward4 = ChildAt(3).Cast<platform::Loader>();
    gld_reward5 = ChildAt(4).Cast<platform::Loader>();
    gld_reward6 = ChildAt(5).Cast<platform::Loader>();
    gld_reward7 = ChildAt(6).Cast<platform::Loader>();
    tra_rewardAni = TransitionAt(0);
}

}  // namespace UI::C506_rewardAni
