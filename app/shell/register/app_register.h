#pragma once

namespace ProjectApp {

/// Tells the framework everything that the game consists of. It runs before any manager has been initialised.
struct AppRegister {
    static void Register();

private:
    static void RegisterAllManager();
    static void AutoRegister();
    static void CustomRegister();

    static void RegisterPermanentAssets();
    static void RegisterStaticAssetBundle();
    static void RegisterFont();
    static void RegisterProtoLogIgnore();
    static void RegisterTemplateComponents();
};

struct SceneMgrRegister {
    static void AutoRegisterScene();
};

/// Making a module runs its `OnInit`, which may look up models but no controller.
struct ModuleMgrRegister {
    static void AutoRegisterModel();
    static void AutoRegisterCtrl();
    static void AutoRegisterUICtrl();
};

struct UIMgrRegister {
    static void AutoRegisterBinder();
    static void AutoRegisterCommonPackage();
};

}  // namespace ProjectApp
