// Generated from assets/ui/G005_knocking_eggs by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/shape.h"
#include "platform/toolkit/text_field.h"

namespace UI::G005_knocking_eggs {

class G005_knocking_eggsBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_golden_egg;
class com_reward;
class com_golden_egg_view;
class com_big_egg;
class com_golden_eggs;

class com_golden_egg : public platform::Panel {
public:
    platform::Ref<G005_knocking_eggs::com_golden_egg_view> com_eggs;

    static constexpr const char* URL = "ui://t0nsccsqjmsl0";

    static platform::Ref<com_golden_egg> CreateInstance();
    void OnConstructed() override;
};

class com_reward : public platform::Button {
public:
    platform::Ref<platform::TextField> text_reward;
    platform::Ref<platform::Loader> gld_reward;

    static constexpr const char* URL = "ui://t0nsccsqjmslp";

    static platform::Ref<com_reward> CreateInstance();
    void OnConstructed() override;
};

class com_golden_egg_view : public platform::Panel {
public:
    platform::Ref<platform::List> list_eggs;
    platform::Ref<platform::List> list_reward;

    static constexpr const char* URL = "ui://t0nsccsqjmslq";

    static platform::Ref<com_golden_egg_view> CreateInstance();
    void OnConstructed() override;
};

class com_big_egg : public platform::Panel {
public:
    platform::Ref<platform::Loader> gld_egg;
    platform::Ref<platform::Loader> gld_ribbon;
    platform::Ref<platform::Shape> gg_skeleton;
    platform::Ref<platform::Shape> gg_smash;

    static constexpr const char* URL = "ui://t0nsccsqqbi5s";

    static platform::Ref<com_big_egg> CreateInstance();
    void OnConstructed() override;
};

class com_golden_eggs : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_eggs;
    platform::Ref<platform::Loader> gld_egg;
    platform::Ref<platform::Loader> gld_ribbon;
    platform::Ref<platform::Shape> gg_skeleton;
    platform::Ref<platform::Shape> gg_smash;

    static constexpr const char* URL = "ui://t0nsccsqt0nxr";
    static constexpr int Eggs_egg_left = 0;
    static constexpr int Eggs_egg_center = 1;
    static constexpr int Eggs_egg_right = 2;

    static platform::Ref<com_golden_eggs> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::G005_knocking_eggs
