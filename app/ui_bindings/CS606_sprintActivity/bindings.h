// Generated from assets/ui/CS606_sprintActivity by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/text_field.h"

namespace UI::CS606_sprintActivity {

class CS606_sprintActivityBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_box;
class com_sprintActivity;
class com_sprintActivityList;

class com_box : public platform::Panel {
public:
    platform::Ref<platform::Loader> gld_activityIcon;

    static constexpr const char* URL = "ui://hlq5ni0ae0vr9v";

    static platform::Ref<com_box> CreateInstance();
    void OnConstructed() override;
};

class com_sprintActivity : public platform::Panel {
public:
    platform::Ref<platform::Button> btn_close;
    platform::Ref<platform::List> list_activity;

    static constexpr const char* URL = "ui://hlq5ni0ahxr71f";

    static platform::Ref<com_sprintActivity> CreateInstance();
    void OnConstructed() override;
};

class com_sprintActivityList : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_acitivityIntroduce;
    platform::Ref<platform::Button> btn_letGo;
    platform::Ref<CS606_sprintActivity::com_box> com_box;
    platform::Ref<platform::TextField> text_downTime;

    static constexpr const char* URL = "ui://hlq5ni0ahxr71j";

    static platform::Ref<com_sprintActivityList> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::CS606_sprintActivity
