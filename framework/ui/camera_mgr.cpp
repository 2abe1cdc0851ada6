/*
 * Builds the cameras under one persistent root object and converts points between world, screen
 * and UI coordinates. `Init` makes the root first, because the mounts are parented to it, then the
 * main camera and the stage's; the UI camera waits for its own call. `CreateCamera` applies the
 * settings they share, and each caller overrides or adds what differs. The shake and the near pan
 * run on as tweens, whose callbacks write to the main camera after the call has returned.
 */
#include "framework/ui/camera_mgr.h"

#include <cmath>

#include "framework/core/app/app_const.h"
#include "framework/core/managers/app_obj_const.h"
#include "framework/core/scene/engine_util.h"
#include "framework/core/scene/event_util.h"
#include "platform/animation/tween.h"
#include "platform/engine/camera.h"
#include "platform/engine/screen.h"
#include "platform/gui/screen_text.h"
#include "platform/toolkit/stage.h"

namespace AstrolithPlugin {

void CameraAdaptive::DoAdaptive() {
    const auto cameraCom = Owner()->GetComponent<platform::Camera>();
    if (!cameraCom) return;
    const platform::Vec2 screen = platform::Screen::Size();
    const platform::Vec2 design = ScreenConst::StandardResolution;
    // Ratios are height over width, so a larger one is a taller screen: 1080x2400 gives 2.22
    // against the design's 1.78.
    const bool isTaller = ScreenConst::StandardAspectRatio < ScreenConst::Get().CurrAspectRatio;

    cameraCom->orthographic = isOrthographic;
    if (isOrthographic) {
        // Enlarging the half height keeps the design's width. With a size of 6.4 on 1080x2400 it
        // becomes 6.4 * 2400 / (1.78 * 1080) = 8, whose half width, 8 * 1080 / 2400 = 3.6, is that
        // of 720x1280 at 6.4.
        cameraCom->orthographicSize =
            isTaller ? orthographicSize * screen.y / (ScreenConst::StandardAspectRatio * screen.x)
                     : orthographicSize;
    } else {
        // The screen's height in design pixels, with its width scaled to the design's. For
        // 1080x2400 that is 720 / 1080 * 2400 = 1600, and the angle below grows from 60 to 75
        // degrees.
        const float height = isTaller ? std::round(design.x / screen.x * screen.y) : design.y;
        cameraCom->fieldOfView = 60 * height / design.y;
    }
}

}  // namespace AstrolithPlugin

namespace Astrolith {
namespace {

Ref<Camera> CreateCamera(SceneObject& object, int cullingMask, int depth) {
    const auto camera = object.AddComponent<Camera>();
    // Depth-only clearing leaves standing what cameras of lower depth have drawn, so the ones at
    // depth 10 add to the main camera's picture at depth 0.
    camera->clearFlags = ClearFlags::DepthOnly;
    camera->backgroundColor = Color::Black();
    camera->cullingMask = cullingMask;
    // The clip range reaches to both sides of the camera, so objects at the camera's own z are
    // drawn.
    camera->nearClipPlane = -30;
    camera->farClipPlane = 30;
    camera->depth = static_cast<float>(depth);
    return camera;
}

void AdaptToScreen(SceneObject& cameraObject) {
    const auto adaptive = cameraObject.AddComponent<CameraAdaptive>();
    adaptive->isOrthographic = true;
    // Half the design's height in world units: 1280 * 0.5 / 100 = 6.4.
    adaptive->orthographicSize = ScreenConst::OrthographicSize_1280H;
    adaptive->DoAdaptive();
}

}  // namespace

void CameraMgr::Init() {
    BaseMgr::Init();
    InitCameraMgr();
    CreateMainCamera();
    CreateUIStageCamera();
}

void CameraMgr::Dispose() {
    BaseMgr::Dispose();
    EngineUtil::Destroy(root_.Lock());
}

void CameraMgr::InitCameraMgr() {
    root_ = EngineUtil::CreatePersistent(AppObjConst::CameraGoName);
    AppObjConst::Get().CameraGo = root_;
}

// The mount carries the position and the object keeps its own local one, so a shake can move the
// camera object without touching where it is mounted.
Ref<SceneObject> CameraMgr::CreateMounted(const char* name, const char* mountName, Vec3 position) const {
    const auto mount = SceneObject::Create(mountName);
    mount->transform.localPosition = position;
    mount->SetParent(root_.Lock());
    const auto object = SceneObject::Create(name);
    object->SetParent(mount);
    return object;
}

void CameraMgr::CreateMainCamera() {
    mainCameraGo = CreateMounted("MainCamera", "MainCameraPos", CameraConst::MainCameraPos);
    mainCameraGo->tag = "MainCamera";
    mainCameraGo->layer = LayerMaskConst::Default;
    mainCamera =
        CreateCamera(*mainCameraGo, Layers::Mask(LayerMaskConst::Default_Name), CameraConst::MainDepth);
    // The lowest of the depths used here, so this camera has to wipe the previous frame's colours.
    mainCamera->clearFlags = ClearFlags::SolidColor;
    AdaptToScreen(*mainCameraGo);
}

// The stage draws its widgets itself, so this camera shows only scene objects on the UI layer.
void CameraMgr::CreateUIStageCamera() {
    uiStageCameraGo = CreateMounted("StageCamera", "UICameraPos", CameraConst::UICameraPos);
    uiStageCamera =
        CreateCamera(*uiStageCameraGo, Layers::Mask(LayerMaskConst::UI_Name), CameraConst::UICameraDepth);
    if (AppConst::Get().IsEnableGUI) uiStageCameraGo->AddComponent<ScreenTextLayer>();
}

// Has the mask and depth of the stage's camera but, unlike that one, is fitted to tall screens.
void CameraMgr::CreateUICamera() {
    uiCameraGo = CreateMounted("UICamera", "UICameraPos", CameraConst::UICameraPos);
    uiCamera = CreateCamera(*uiCameraGo, Layers::Mask(LayerMaskConst::UI_Name), CameraConst::UICameraDepth);
    AdaptToScreen(*uiCameraGo);
}

void CameraMgr::SetWorldRaycasterEnabled(bool enabled) {
    if (EngineUtil::IsAlive(mainCamera)) EventUtil::Set2DRaycasterEnabled(mainCamera, enabled);
}

Vec2 CameraMgr::WorldPosToUIPos(Vec3 position) const {
    const Vec3 screen = mainCamera->WorldToScreenPoint(position);
    return Stage::Get().ScreenToRoot({screen.x, screen.y});
}

// The way back from `WorldPosToUIPos`, except that it asks the engine for its current main camera
// instead of using `mainCamera`.
Vec3 CameraMgr::UIPosToWorldPos(Vec2 position) const {
    const Vec2 screen = Stage::Get().RootToScreen(position);
    return Camera::Main()->ScreenToWorldPoint({screen.x, screen.y, 0});
}

Vec3 CameraMgr::ScreenPosToWorldPos(Vec3 position) const {
    return mainCamera->ScreenToWorldPoint(position);
}

Vec2 CameraMgr::ScreenPosToWorldPosV2(Vec3 position) const {
    const Vec3 world = ScreenPosToWorldPos(position);
    return {world.x, world.y};
}

Vec3 CameraMgr::UIPosToViewportPoint(Vec3 position) const {
    return uiCamera ? uiCamera->WorldToViewportPoint(position) : Vec3();
}

void CameraMgr::ShakeGamePlayCamera() {
    // Sets the flag and tests its old value in one step. Without this a second shake would take a
    // displaced position for the rest position and leave the camera there.
    if (std::exchange(isInGamePlayShake, true)) return;
    Tween::Shake(mainCameraGo, 1, 0.2f, 100, 90)
        ->OnComplete({this, [this, rest = mainCameraGo->transform.localPosition] {
                          isInGamePlayShake = false;
                          mainCameraGo->transform.localPosition = rest;
                      }});
}

void CameraMgr::PanningFarGamePlayCamera() {
    mainCamera->orthographicSize = ScreenConst::OrthographicSize_1280H;
}

void CameraMgr::PanningNearGamePlayCamera() {
    // Starts from the size the camera has at the call, so it can follow any earlier zoom without a
    // jump.
    Tween::To(mainCamera->orthographicSize, ScreenConst::OrthographicSize_1280H, 0.8f,
              {this, [this](float size) { mainCamera->orthographicSize = size; }})
        ->SetEase(Ease::SineIn);
}

}  // namespace Astrolith
