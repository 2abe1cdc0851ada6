/*
 * Sets up the one channel the app talks through: a persistent root object, an AndroidChannel whose
 * bridge sits on that object, and the debug or release settings that follow from the channel's own
 * answer.
 */
#include "app/channel/channel.h"

#include "app/channel/android_channel.h"
#include "framework/core/app/engine_launcher.h"
#include "framework/core/managers/app_obj_const.h"
#include "platform/engine/scene_object.h"
#include "platform/gui/log_viewer.h"

namespace ProjectApp {

void Channel::Init() {
    Dispose();
    const Ref<SceneObject> root = SceneObject::Create(AppObjConst::Channel);
    root->persistent = true;
    AppObjConst::Get().ChannelGo = root;

    Channel& channel = Get();
    channel.ChannelRoot = root;
    channel.current_ = Make<AndroidChannel>();
    channel.current_->Init(root);
    // The order matters from here on: debug() needs the bridge that the line above created, and
    // the next two calls read the CurrType set here.
    channel.SetCurrChannelType();
    channel.InitChannelSetting();
    channel.SetAppConst();
}

void Channel::Dispose() {
    // Lets go of the channel alone. CurrType keeps its last value, so GetChannelId still answers
    // after this.
    Get().current_ = nullptr;
}

void Channel::SetCurrChannelType() {
    CurrType = current_->debug() ? ChannelType::LocalDebug : ChannelType::NetRelease;
}

void Channel::InitChannelSetting() const {
    // Players must not open the log viewer by accident.
    if (const Ref<LogViewer> viewer = EngineLauncher::LogViewer())
        viewer->gestureCount = CurrType == ChannelType::LocalDebug ? 10 : 50;
}

void Channel::SetAppConst() const {
    AppInfoConst::Get().ChannelType = CurrType;
    AppConst::Get().IsDebugVersion = current_->debug();
}

}  // namespace ProjectApp
