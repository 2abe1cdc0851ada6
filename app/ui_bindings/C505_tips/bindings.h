// Generated from assets/ui/C505_tips by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/panel.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/transition.h"

namespace UI::C505_tips {

class C505_tipsBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_tipContent;
class com_tips;

class com_tipContent : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_content;
    platform::Ref<platform::Transition> tra_rise;

    static constexpr const char* URL = "ui://g7l3moc6scoxn";

    static platform::Ref<com_tipContent> CreateInstance();
    void OnConstructed() override;
};

class com_tips : public platform::Panel {
public:
    platform::Ref<C505_tips::com_tipContent> com_tipContent;

    static constexpr const char* URL = "ui://g7l3moc6unhvo";

    static platform::Ref<com_tips> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::C505_tips
