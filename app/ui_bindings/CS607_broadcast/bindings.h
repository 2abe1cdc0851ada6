// Generated from assets/ui/CS607_broadcast by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/panel.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/transition.h"

namespace UI::CS607_broadcast {

class CS607_broadcastBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_broadcast;
class com_broad;

class com_broadcast : public platform::Panel {
public:
    platform::Ref<CS607_broadcast::com_broad> com_broad;

    static constexpr const char* URL = "ui://xvae776s8xns4";

    static platform::Ref<com_broadcast> CreateInstance();
    void OnConstructed() override;
};

class com_broad : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_broadcast1;
    platform::Ref<platform::TextField> text_broadcast2;
    platform::Ref<platform::Transition> tra_broadcastOpen;
    platform::Ref<platform::Transition> tra_broadcastClose;

    static constexpr const char* URL = "ui://xvae776s8xns5";

    static platform::Ref<com_broad> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::CS607_broadcast
