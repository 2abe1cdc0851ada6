#include "framework/core/device/platform_os.h"

#include "framework/core/managers/app_obj_const.h"
#include "framework/core/scene/engine_util.h"

namespace Astrolith {

void PlatformOS::Init() {
    const Ref<SceneObject> root = EngineUtil::CreatePersistent(AppObjConst::PlatformOS);
    AppObjConst::Get().PlatformOSGo = root;

    PlatformOS& os = Get();
    os.PlatformOSRoot = root;
    os.CurrType = PlatformOSType::Android;
    os.Current = root->AddComponent<AndroidPlatformOS>();
}

}  // namespace Astrolith
