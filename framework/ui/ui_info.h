#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Astrolith {

/// The value is the layer's sorting order: higher lies in front.
enum class UILayerType { None = -1, Bottom, Normal, Top, Highest, Animation, Tips, Loading, System };

/// The names of the layers' windows.
struct UILayerConst {
    static constexpr const char* Bottom = "Bottom";
    static constexpr const char* Normal = "Normal";
    static constexpr const char* Top = "Top";
    static constexpr const char* Highest = "Highest";
    static constexpr const char* Animation = "Animation";
    static constexpr const char* Tips = "Tips";
    static constexpr const char* Loading = "Loading";
    static constexpr const char* System = "System";
    static constexpr std::array AllUILayer = {Bottom, Normal, Top, Highest, Animation, Tips, Loading, System};
};

enum class UIGComType { PlainComponent, Window };
enum class UIType { NormalUI, FullScreenUI, ConfirmationUI };

/// A view's settings.
struct UIInfo {
    std::string packageName;
    /// The component inside the package.
    std::string assetName;
    UILayerType layerType = UILayerType::Normal;
    UIGComType gComType = UIGComType::PlainComponent;
    /// For the views' own use, like `isCache`.
    UIType uiType = UIType::NormalUI;
    /// What going back dispatches on `UICtrlDispatcher` to open and to close this page; 0 for nothing.
    std::uint32_t openMsg = 0;
    std::uint32_t closeMsg = 0;
    bool isCache = false;
    bool isSwitchSceneClose = false;
    /// `Update` runs every frame.
    bool isTickUpdate = false;
    /// World objects get no pointer events while the view is there.
    bool isClosetWorldRaycast = false;
    /// Dims and blocks what lies behind the view.
    bool isNeedUIMask = false;
    /// A click on the mask closes the view through its controller.
    bool isNeedUIMaskCloseEvent = false;
    /// Grows when it opens and shrinks when it closes, 0.3 seconds each.
    bool isNeedUIAnimation = false;
};

}  // namespace Astrolith
