#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/engine/geometry.h"
#include "platform/engine/scene_object.h"

namespace AstrolithPlugin {

/// The design's screen, and the real one as it was when first asked for.
struct ScreenConst : platform::ProcessWide<ScreenConst> {
    static constexpr int PixelsPerUnit = 100;
    static constexpr int StandardWidth = 720;
    static constexpr int StandardHeight = 1280;
    /// The ends of a canvas scaler's width-or-height setting.
    static constexpr int MatchHeight = 1;
    static constexpr int MatchWidth = 0;
    static constexpr platform::Vec2 StandardResolution{StandardWidth, StandardHeight};
    static constexpr float OrthographicSize_1280H = StandardHeight * 0.5f / PixelsPerUnit;
    /// Aspect ratios are height over width.
    static constexpr float StandardAspectRatio = StandardResolution.y / StandardResolution.x;

    ScreenConst();

    /// "1080x1920".
    static std::string GetCurrResolutionInfo();

    const platform::Vec2 CurrResolution;
    const float CurrAspectRatio;
};

/// The engine's layers, by name and by number.
struct LayerMaskConst {
    static constexpr const char* Everything_Name = "Everything";
    static constexpr const char* Default_Name = "Default";
    static constexpr const char* UI_Name = "UI";
    /// No layer has this number; as a mask it holds them all.
    static constexpr int Everything = -1;
    static constexpr int Default = platform::Layers::kDefault;
    static constexpr int UI = platform::Layers::kUI;
};

}  // namespace AstrolithPlugin

namespace Astrolith {

using AstrolithPlugin::LayerMaskConst;
using AstrolithPlugin::ScreenConst;

struct CameraConst {
    static constexpr int MainDepth = 0;
    static constexpr int UICameraDepth = 10;
    static constexpr int CameraZPos = 0;
    static constexpr int CameraPosValue = 100;
    static constexpr int UICameraPosValue = 10000;
    static constexpr Vec3 MainCameraPos{CameraPosValue, CameraPosValue, CameraZPos};
    static constexpr Vec3 UICameraPos{UICameraPosValue, UICameraPosValue, CameraZPos};
};

/// A shader property's id is its name.
struct ShaderPropertyConst {
    static constexpr const char* Center = "_Center";
    static constexpr const char* Slider = "_Slider";
    static constexpr const char* SliderX = "_SliderX";
    static constexpr const char* SliderY = "_SliderY";
};

}  // namespace Astrolith
