#pragma once

#include "app/prelude.h"
#include "framework/core/app/f_application.h"

namespace ProjectApp {

/// The game's application object: the start-up order and the engine's settings.
class ProjectApplication : public FApplication {
public:
    /// Made on first use; empty when there is none and the application is quitting.
    static Ref<ProjectApplication> Instance();

    void Init() override;
    void Enable() override;

    /// Setting either mode stores and applies it.
    bool IsHDMode() const { return isHDMode; }
    void SetIsHDMode(bool isOn);
    bool IsHFRMode() const { return isHFRMode; }
    void SetIsHFRMode(bool isOn);
    /// Applies both modes as they are stored.
    void InitSettingMode();

    /// Takes effect when this frame ends.
    void SetScreenResolution(float width, float height, bool isFullScreen);

    /// This is the first run since installation.
    bool isNewInstall = false;

private:
    static void InitDefine();
    static void InitAppSetting();
    static void InitPlugin();
    static void StartUpMgr();
    static void AfterInitDefine();
    void StartUpGameMain() const;

    void InitHDMode();
    void InitHFRMode();
    void SetHighDefinitionMode(bool isOn);
    static void SetHighFrameRateMode(bool isOn);
    static Routine OnSetScreenResolution(float width, float height, bool isFullScreen);

    bool isHDMode = false;
    bool isHFRMode = false;
};

}  // namespace ProjectApp
