#pragma once

#include <string_view>
#include <utility>

#include "platform/engine/geometry.h"

namespace platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// What the app asks of the phone's display. A desktop window neither turns nor sleeps, so these are only
/// kept.
struct ScreenSettings {
    static constexpr const char* kQualityNames[] = {"Low", "Medium", "High"};

    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool autoRotateToPortrait = true;
    bool autoRotateToPortraitUpsideDown = true;
    bool autoRotateToLandscapeLeft = true;
    bool autoRotateToLandscapeRight = true;
    int sleepTimeout = 0;
    int vSyncCount = 0;
    int antiAliasing = 0;
    /// An index of `kQualityNames`. The renderer draws all levels alike.
    int qualityLevel = 2;
    bool fullScreen = true;
};

/// The phone's screen in pixels (720 by 1280 unless set), whatever the size of the window that shows it.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    /// Of a phone that is two and a quarter inches wide.
    static float Dpi() { return Size().x / 2.25f; }
    static void SetResolution(int width, int height, bool fullScreen = true);
    /// The width and the height of "WIDTHxHEIGHT", each from `kSmallestSide` to `Texture::kMaxSide`. Throws
    /// `std::invalid_argument`, naming that range, for any other text.
    static std::pair<int, int> ParseResolution(std::string_view text);
    /// Below this, no screen of the game has room for its bars.
    static constexpr int kSmallestSide = 64;
    static ScreenSettings& Settings();
};

}  // namespace platform
