/*
 * Measures the real screen when the shared instance is built, and prints that size.
 */
#include "framework/ui/screen_const.h"

#include "platform/engine/screen.h"

namespace AstrolithPlugin {

// The ratio reads `CurrResolution`, which must therefore stay declared before it.
ScreenConst::ScreenConst()
    : CurrResolution(platform::Screen::Size()), CurrAspectRatio(CurrResolution.y / CurrResolution.x) {}

std::string ScreenConst::GetCurrResolutionInfo() {
    return platform::Format("{0}x{1}", Get().CurrResolution.x, Get().CurrResolution.y);
}

}  // namespace AstrolithPlugin
