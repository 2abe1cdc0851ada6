#pragma once

#include "app/prelude.h"
#include "framework/core/modules/base_ctrl.h"

namespace ProjectApp {

class InfoModel;

/// Turns the host's callbacks into changes of the profile and into task progress.
class ChannelMsg_CommonCtrl : public BaseCtrl {
    void OnInit() override;
    void AddListener() override;

    /// `CtrlMsg::BindLoginTokenFinish` follows a failed sign-in too.
    void LoginBindToken(const Arg& text);
    void BindMobile(const Arg& text);
    void PlayVedio();
    void OnShareSuccess();

    void RequsetC2S_set_personal() const;

    Ref<InfoModel> infoModel;
};

}  // namespace ProjectApp
