// Generated from assets/ui/CS605_congratulation by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/transition.h"

namespace UI::CS605_congratulation {

class CS605_congratulationBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_congratulation;
class btn_get;

class com_congratulation : public platform::Panel {
public:
    platform::Ref<CS605_congratulation::btn_get> btn_get;
    platform::Ref<platform::TextField> text_content;
    platform::Ref<platform::Loader> gld_reward;
    platform::Ref<platform::Transition> tra_open;
    platform::Ref<platform::Transition> t1;

    static constexpr const char* URL = "ui://6hd2itmit5hm9";

    static platform::Ref<com_congratulation> CreateInstance();
    void OnConstructed() override;
};

class btn_get : public platform::Button {
public:
    platform::Ref<platform::TextField> tittle;

    static constexpr const char* URL = "ui://6hd2itmit5hmi";

    static platform::Ref<btn_get> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::CS605_congratulation
