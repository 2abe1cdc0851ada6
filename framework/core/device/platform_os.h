#pragma once

#include "framework/prelude.h"
#include "platform/engine/scene_object.h"

namespace Astrolith {

enum class PlatformOSType { None = 0, Window = 1, Android = 2, iOS = 3 };

/// The place for what only one operating system needs.
class BasePlatformOS : public Component {};
class AndroidPlatformOS : public BasePlatformOS {};
class iOSPlatformOS : public BasePlatformOS {};
class WindowPlatformOS : public BasePlatformOS {};

/// The component of the running operating system, on "[PlatformOS]".
struct PlatformOS : ProcessWide<PlatformOS> {
    /// The client ships for Android only, so that is what this creates.
    static void Init();
    static PlatformOSType GetPlatformOSId() { return Get().CurrType; }

    PlatformOSType CurrType = PlatformOSType::None;
    Weak<BasePlatformOS> Current;
    Weak<SceneObject> PlatformOSRoot;
};

}  // namespace Astrolith
