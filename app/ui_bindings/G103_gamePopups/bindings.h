// Generated from assets/ui/G103_gamePopups by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/text_field.h"

namespace UI::G103_gamePopups {

class G103_gamePopupsBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_logout;

class com_logout : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_debris;
    platform::Ref<platform::TextField> text_title;
    platform::Ref<platform::Button> btn_claim;
    platform::Ref<platform::Loader> gld_debris1;
    platform::Ref<platform::Loader> gld_debris2;
    platform::Ref<platform::Loader> gld_debris3;

    static constexpr const char* URL = "ui://yws16kk0ptnu1";
    static constexpr int Debris_one = 0;
    static constexpr int Debris_more = 1;

    static platform::Ref<com_logout> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::G103_gamePopups
