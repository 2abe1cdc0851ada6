#pragma once

#include "app/channel/base_channel.h"
#include "framework/core/app/app_const.h"
#include "platform/base/process.h"

namespace ProjectApp {

/// Holds the channel in use: `Channel::Current()->toast(text)`.
class Channel : public ProcessWide<Channel> {
public:
    /// Creates "[Channel]" and the channel, and takes the channel type from the host's debug flag.
    static void Init();
    static void Dispose();

    /// Empty before `Init` and after `Dispose`.
    static Ref<BaseChannel> Current() { return Get().current_; }
    static ChannelType GetChannelId() { return Get().CurrType; }

    ChannelType CurrType = ChannelType::LocalDebug;
    Weak<SceneObject> ChannelRoot;

private:
    void SetCurrChannelType();
    void InitChannelSetting() const;
    void SetAppConst() const;

    Ref<BaseChannel> current_;
};

}  // namespace ProjectApp
