// Generated from assets/ui/C506_rewardAni by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/image.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/transition.h"

namespace UI::C506_rewardAni {

class C506_rewardAniBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_rewardAni;

class com_rewardAni : public platform::Panel {
public:
    platform::Ref<platform::Loader> gld_reward1;
    platform::Ref<platform::Loader> gld_reward2;
    platform::Ref<platform::Loader> gld_reward3;
    platform::Ref<platform::Loader> gld_reward4;
    platform::Ref<platform::Loader> gld_reward5;
    platform::Ref<platform::Loader> gld_reward6;
    platform::Ref<platform::Loader> gld_reward7;
    platform::Ref<platform::Transition> tra_rewardAni;

    static constexpr const char* URL = "ui://msh2bq9ppwee0";

    static platform::Ref<com_rewardAni> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::C506_rewardAni
