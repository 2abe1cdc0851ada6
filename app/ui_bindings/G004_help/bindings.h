// Generated from assets/ui/G004_help by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/image.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/text_field.h"

namespace UI::G004_help {

class G004_helpBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_helpDailyScratch;
class com_helpPayScratch;
class com_helpBuyScratch;

class com_helpDailyScratch : public platform::Panel {
public:
    platform::Ref<platform::Panel> com_bg;
    platform::Ref<platform::Loader> gld_card;
    platform::Ref<platform::Panel> step_three;

    static constexpr const char* URL = "ui://tip9uw2rcqf70";

    static platform::Ref<com_helpDailyScratch> CreateInstance();
    void OnConstructed() override;
};

class com_helpPayScratch : public platform::Panel {
public:
    platform::Ref<platform::Panel> com_bg;

    static constexpr const char* URL = "ui://tip9uw2rcqf71";

    static platform::Ref<com_helpPayScratch> CreateInstance();
    void OnConstructed() override;
};

class com_helpBuyScratch : public platform::Panel {
public:
    platform::Ref<platform::Panel> com_bg;
    platform::Ref<platform::RichTextField> text_content;

    static constexpr const char* URL = "ui://tip9uw2riscy5";

    static platform::Ref<com_helpBuyScratch> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::G004_help
