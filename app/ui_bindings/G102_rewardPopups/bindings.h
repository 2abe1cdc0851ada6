// Generated from assets/ui/G102_rewardPopups by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/text_field.h"

namespace UI::G102_rewardPopups {

class G102_rewardPopupsBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_hugeWinView;
class com_hugeWin;
class com_reward;
class com_rewardView;

class com_hugeWinView : public platform::Panel {
public:
    platform::Ref<G102_rewardPopups::com_hugeWin> com_reward;

    static constexpr const char* URL = "ui://yowcven3gqyh4";

    static platform::Ref<com_hugeWinView> CreateInstance();
    void OnConstructed() override;
};

class com_hugeWin : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_video;
    platform::Ref<platform::Panel> com_bg;
    platform::Ref<platform::Loader> gld_reward;
    platform::Ref<platform::TextField> text_content;
    platform::Ref<platform::TextField> text_count;
    platform::Ref<platform::Button> btn_play;
    platform::Ref<platform::Button> btn_get;

    static constexpr const char* URL = "ui://yowcven3gqyh5";
    static constexpr int Video_noVideo = 0;
    static constexpr int Video_haveVideo = 1;

    static platform::Ref<com_hugeWin> CreateInstance();
    void OnConstructed() override;
};

class com_reward : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_title;
    platform::Ref<platform::TextField> text_rewardNumber;
    platform::Ref<platform::Button> btn_claim;
    platform::Ref<platform::Loader> gld_reward;

    static constexpr const char* URL = "ui://yowcven3ptnu1";

    static platform::Ref<com_reward> CreateInstance();
    void OnConstructed() override;
};

class com_rewardView : public platform::Panel {
public:
    platform::Ref<G102_rewardPopups::com_reward> com_reward;

    static constexpr const char* URL = "ui://yowcven3ptnu3";

    static platform::Ref<com_rewardView> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::G102_rewardPopups
