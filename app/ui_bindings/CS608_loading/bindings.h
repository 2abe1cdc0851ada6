// Generated from assets/ui/CS608_loading by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/panel.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/text_field.h"

namespace UI::CS608_loading {

class CS608_loadingBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_loading;

class com_loading : public platform::Panel {
public:
    platform::Ref<platform::ProgressBar> pb_loading;
    platform::Ref<platform::TextField> text_severStatus;

    static constexpr const char* URL = "ui://0yiuh9unbdyo0";

    static platform::Ref<com_loading> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::CS608_loading
