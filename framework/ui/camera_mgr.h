#pragma once

#include "framework/core/managers/mgr.h"
#include "framework/ui/screen_const.h"

namespace platform {
class Camera;
}

namespace AstrolithPlugin {

/// Makes its object's camera show the design's full width on a screen that is taller than the design.
class CameraAdaptive : public platform::Component {
public:
    bool isOrthographic = false;
    /// For a screen of the design's shape.
    float orthographicSize = 0;

    void DoAdaptive();
};

}  // namespace AstrolithPlugin

namespace Astrolith {

using AstrolithPlugin::CameraAdaptive;

/// Owns "[Camera]" with the main camera and the stage's. Screen positions count pixels from the top left;
/// UI positions count design pixels from there.
class CameraMgr : public BaseMgr<CameraMgr> {
public:
    Ref<SceneObject> mainCameraGo;
    Ref<Camera> mainCamera;
    Ref<SceneObject> uiStageCameraGo;
    Ref<Camera> uiStageCamera;
    /// Empty until `CreateUICamera`.
    Ref<SceneObject> uiCameraGo;
    Ref<Camera> uiCamera;

    void Init() override;
    void Dispose() override;

    /// A separate camera for scene objects on the UI layer.
    void CreateUICamera();
    /// Whether world objects get pointer events.
    void SetWorldRaycasterEnabled(bool enabled);

    Vec2 WorldPosToUIPos(Vec3 position) const;
    Vec3 UIPosToWorldPos(Vec2 position) const;
    Vec3 ScreenPosToWorldPos(Vec3 position) const;
    Vec2 ScreenPosToWorldPosV2(Vec3 position) const;
    /// Zero without the UI camera.
    Vec3 UIPosToViewportPoint(Vec3 position) const;

    /// Ignored while a shake is running.
    void ShakeGamePlayCamera();
    /// Both return the main camera to the design's size: at once, and over 0.8 seconds.
    void PanningFarGamePlayCamera();
    void PanningNearGamePlayCamera();

private:
    void InitCameraMgr();
    void CreateMainCamera();
    void CreateUIStageCamera();
    /// A new object below a new mount that stands at `position` under the root.
    Ref<SceneObject> CreateMounted(const char* name, const char* mountName, Vec3 position) const;

    Weak<SceneObject> root_;
    bool isInGamePlayShake = false;
};

}  // namespace Astrolith
