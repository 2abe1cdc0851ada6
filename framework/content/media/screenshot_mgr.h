#pragma once

#include <string>

#include "framework/core/managers/mono_mgr.h"
#include "framework/ui/screen_const.h"

namespace Astrolith {

/// Saves the screen, as it is at the end of the frame, as a PNG file in the writable data folder.
class ScreenshotMgr : public BaseMonoMgr<ScreenshotMgr> {
public:
    std::string fileName = "Screenshot.png";
    /// The rectangle of `CustomCaptureScreenshot`, in screen pixels from the bottom left.
    int captureX = 0;
    int captureY = 0;
    int captureWidth = ScreenConst::StandardWidth;
    int captureHeight = ScreenConst::StandardHeight;

    void CaptureScreenshot() { StartRoutine(Capture(false)); }
    void CustomCaptureScreenshot() { StartRoutine(Capture(true)); }

private:
    Routine Capture(bool isRectangle);
};

}  // namespace Astrolith
