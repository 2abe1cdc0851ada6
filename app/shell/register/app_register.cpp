#include "app/shell/register/app_register.h"

#include "app/channel/channel_mgr.h"
#include "app/engagement/tips/ui_adapters.h"
#include "app/games/daily_scratch/scratch_component.h"
#include "app/games/pay_scratch/pay_scratch_component.h"
#include "app/protocol/session_messages.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/register/config_mgr_register.h"
#include "app/shell/register/ws_net_mgr_register.h"
#include "app/shell/scenes/main_scene.h"
#include "framework/content/bundles/asset_bundle_mgr.h"
#include "framework/content/config/config_mgr.h"
#include "framework/content/media/audio_mgr.h"
#include "framework/content/media/screenshot_mgr.h"
#include "framework/content/resources/load_pipeline_mgr.h"
#include "framework/content/resources/res_mgr.h"
#include "framework/content/scenes/scene_mgr.h"
#include "framework/content/update/version_mgr.h"
#include "framework/content/update/version_update_mgr.h"
#include "framework/core/app/game_mgr.h"
#include "framework/core/diagnostics/assist_debug_mgr.h"
#include "framework/core/dispatch/dispatcher_mgr.h"
#include "framework/core/log/log_mgr.h"
#include "framework/core/managers/global_mgr.h"
#include "framework/core/managers/tick_update_mgr.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/time/coroutine_mgr.h"
#include "framework/core/time/date_time_mgr.h"
#include "framework/core/time/timer_mgr.h"
#include "framework/net/http_mgr.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/ui/camera_mgr.h"
#include "framework/ui/graphics_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "framework/ui/world_space_mgr.h"
#include "platform/engine/object_template.h"

namespace ProjectApp {

void AppRegister::Register() {
    RegisterAllManager();
    AutoRegister();
    CustomRegister();
}

void AppRegister::RegisterAllManager() {
    const Ref<GlobalMgr> registry = GlobalMgr::Instance();
    registry->AddMgr(AssistDebugMgr::Instance());
    registry->AddMgr(AssetBundleMgr::Instance());
    registry->AddMgr(CameraMgr::Instance());
    registry->AddMgr(ConfigMgr::Instance());
    registry->AddMgr(DateTimeMgr::Instance());
    registry->AddMgr(DispatcherMgr::Instance());
    registry->AddMgr(GameMgr::Instance());
    registry->AddMgr(GraphicsMgr::Instance());
    registry->AddMgr(LoadPipelineMgr::Instance());
    registry->AddMgr(LogMgr::Instance());
    registry->AddMgr(ModuleMgr::Instance());
    registry->AddMgr(ResMgr::Instance());
    registry->AddMgr(SceneMgr::Instance());
    registry->AddMgr(VersionMgr::Instance());
    registry->AddMgr(WSNetMgr::Instance());
    registry->AddMgr(AudioMgr::Instance());
    registry->AddMgr(CoroutineMgr::Instance());
    registry->AddMgr(HttpMgr::Instance());
    registry->AddMgr(SceneSwitchMgr::Instance());
    registry->AddMgr(ScreenshotMgr::Instance());
    registry->AddMgr(TickUpdateMgr::Instance());
    registry->AddMgr(TimerMgr::Instance());
    registry->AddMgr(UIMgr::Instance());
    registry->AddMgr(VersionUpdateMgr::Instance());
    registry->AddMgr(WorldSpaceMgr::Instance());
    registry->AddMgr(ChannelMgr::Instance());
    registry->AddMgr(PreferencesMgr::Instance());
}

void AppRegister::AutoRegister() {
    SceneMgrRegister::AutoRegisterScene();
    ConfigMgrRegister::AutoRegisterConfig();
    WSNetMgrRegister::AutoRegisterProtoType();
    ModuleMgrRegister::AutoRegisterModel();
    ModuleMgrRegister::AutoRegisterCtrl();
    ModuleMgrRegister::AutoRegisterUICtrl();
    UIMgrRegister::AutoRegisterBinder();
    UIMgrRegister::AutoRegisterCommonPackage();
}

void AppRegister::CustomRegister() {
    RegisterPermanentAssets();
    RegisterStaticAssetBundle();
    RegisterFont();
    RegisterProtoLogIgnore();
    RegisterTemplateComponents();
}

void AppRegister::RegisterPermanentAssets() {
    AssetList shaders;
    for (const char* name : {"BitmapFont", "Image", "Text", "BlurFilter", "ScreenGrab", "UIGrab"}) {
        shaders.Set(Format("Shader/{0}", name), UAssetType::Shader);
    }
    ResMgr::Instance()->SetPermanentAssets(std::move(shaders));
}

void AppRegister::RegisterStaticAssetBundle() {
    for (const char* name :
         {"atlas/common.bytes", "shared/staticshared.bytes", "shared/skeletonshared.bytes"}) {
        AssetBundleMgr::Instance()->AddStaticAssetBundle(name);
    }
}

void AppRegister::RegisterFont() {
    UIMgr::Instance()->RegisterFont("CarterOne", {"Impact"});
}

void AppRegister::RegisterProtoLogIgnore() {
    WSNetMgr::Instance()->RegisterC2SProtoLogIgnore(C2S_heartbeat::kName);
    WSNetMgr::Instance()->RegisterS2CProtoLogIgnore(S2C_heartbeat::kName);
}

void AppRegister::RegisterTemplateComponents() {
    ComponentTypes& types = ComponentTypes::Get();
    types.Register<PayScratchComponent>("PayScratchComponent");
    types.Register<ScratchComponent>("ScratchComponent");
    types.Register<UIAdapterByPos>("UIAdapterByPos");
    types.Register<UIAdapterByScale>("UIAdapterByScale");
    types.Register<UIAdapterBySize>("UIAdapterBySize");
}

void SceneMgrRegister::AutoRegisterScene() {
    SceneMgr::Instance()->AddScene(Make<GamePlayScene>());
    SceneMgr::Instance()->AddScene(Make<LobbyScene>());
    SceneMgr::Instance()->AddScene(Make<MainScene>());
}

}  // namespace ProjectApp
