// Generated from assets/ui/G003_daily_scratch by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/group.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/text_field.h"

namespace UI::G003_daily_scratch {

class G003_daily_scratchBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_btn_help;
class com_daily_scratch;
class com_box_item;

class com_btn_help : public platform::Button {
public:
    platform::Ref<platform::Image> btn_help;

    static constexpr const char* URL = "ui://tcou96cgkl4ta";

    static platform::Ref<com_btn_help> CreateInstance();
    void OnConstructed() override;
};

class com_daily_scratch : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_reward;
    platform::Ref<platform::Group> winContainer;
    platform::Ref<G003_daily_scratch::com_btn_help> btn_help;

    static constexpr const char* URL = "ui://tcou96cgnmk70";

    static platform::Ref<com_daily_scratch> CreateInstance();
    void OnConstructed() override;
};

class com_box_item : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_select;
    platform::Ref<platform::Loader> gld_icon;

    static constexpr const char* URL = "ui://tcou96cgqwfw8";
    static constexpr int Select_unselect = 0;
    static constexpr int Select_select = 1;

    static platform::Ref<com_box_item> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::G003_daily_scratch
