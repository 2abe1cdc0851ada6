// Generated from assets/ui/G006_task_center by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/text_field.h"

namespace UI::G006_task_center {

class G006_task_centerBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_taskCenter;
class com_task_item;

class com_taskCenter : public platform::Panel {
public:
    platform::Ref<platform::Image> gg_bg;
    platform::Ref<platform::List> list_task;

    static constexpr const char* URL = "ui://tgig1n0mjrbr0";

    static platform::Ref<com_taskCenter> CreateInstance();
    void OnConstructed() override;
};

class com_task_item : public platform::Button {
public:
    platform::Ref<platform::TextField> text_taskName;
    platform::Ref<platform::Loader> gld_task;
    platform::Ref<platform::RichTextField> rtext_taskDes;
    platform::Ref<platform::Image> img_btn;
    platform::Ref<platform::TextField> text_action;

    static constexpr const char* URL = "ui://tgig1n0mjrbr3";

    static platform::Ref<com_task_item> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::G006_task_center
