// Generated from assets/ui/CS601_taskAchievements by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/text_field.h"

namespace UI::CS601_taskAchievements {

class CS601_taskAchievementsBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_taskAchievements;
class com_taskTree;
class com_taskItem;

class com_taskAchievements : public platform::Panel {
public:
    platform::Ref<platform::Button> btn_close;
    platform::Ref<platform::List> list_taskTreeList;

    static constexpr const char* URL = "ui://01lati54wdfo0";

    static platform::Ref<com_taskAchievements> CreateInstance();
    void OnConstructed() override;
};

class com_taskTree : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_title;
    platform::Ref<platform::List> list_taskList;

    static constexpr const char* URL = "ui://01lati54wdfo4";

    static platform::Ref<com_taskTree> CreateInstance();
    void OnConstructed() override;
};

class com_taskItem : public platform::Panel {
public:
    platform::Ref<platform::ProgressBar> pb_taskProgress;
    platform::Ref<platform::Button> btn_claim;
    platform::Ref<platform::TextField> text_taskDescribe;
    platform::Ref<platform::TextField> text_taskProgress;
    platform::Ref<platform::TextField> text_rewardValue;

    static constexpr const char* URL = "ui://01lati54wdfo6";

    static platform::Ref<com_taskItem> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::CS601_taskAchievements
