#pragma once

#include <cstdint>
#include <string>

#include "framework/prelude.h"
#include "platform/gui/screen_text.h"

namespace Astrolith {

/// One line at the bottom of the screen with the frame rate and the memory in use.
class AssistAppProfiler : public Component {
public:
    static constexpr std::int64_t Megabyte = 1048576;

    Ref<ScreenText> viewText;
    /// Seconds since the last refresh, and between two.
    float deltaTime = 0;
    float updateTime = 1;
    float offsetX = 0;
    float offsetY = 0;
    int fontSize = 20;

    /// Whole megabytes, as in "5M".
    static std::string GetSize(std::int64_t bytes);
    static std::string FrameRateText();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Astrolith
