/*
 * Takes the picture in a routine, because the screen is complete only once the frame has ended.
 */
#include "framework/content/media/screenshot_mgr.h"

#include "framework/content/path_util.h"
#include "platform/engine/display.h"
#include "platform/engine/texture.h"

namespace Astrolith {

Routine ScreenshotMgr::Capture(bool isRectangle) {
    co_await Wait::EndOfFrame();
    Ref<Texture> picture = Display::Get().Capture();
    if (isRectangle) {
        // `captureY` counts from the bottom, the copy from the top: 1080 high, with y 100 and
        // height 200, gives 780.
        const int top = picture->Height() - captureY - captureHeight;
        picture = picture->Copy({captureX, top, captureWidth, captureHeight});
    }
    WriteFileAtomically(PathUtil::RawDataPath() + fileName, TextOf(picture->EncodePng()));
}

}  // namespace Astrolith
