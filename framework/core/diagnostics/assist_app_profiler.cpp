#include "framework/core/diagnostics/assist_app_profiler.h"

#include "platform/base/format.h"
#include "platform/engine/device.h"
#include "platform/engine/time.h"

namespace Astrolith {

std::string AssistAppProfiler::GetSize(std::int64_t bytes) {
    return Format("{0}M", bytes / Megabyte);
}

std::string AssistAppProfiler::FrameRateText() {
    const float frameSeconds = Time::SmoothDelta();
    return Format("{0:f0}", frameSeconds > 0 ? 1 / frameSeconds : 0);
}

void AssistAppProfiler::OnFirstFrame() {
    viewText = Owner()->AddComponent<ScreenText>();
    viewText->color = GuiColors::kGreen;
    viewText->fontSize = static_cast<float>(fontSize);
    viewText->pixelOffset = {offsetX, offsetY + viewText->fontSize};
}

void AssistAppProfiler::OnFrame() {
    deltaTime += Time::Delta();
    if (deltaTime < updateTime) return;
    const MemoryUse memory = Device::ReadMemoryUse();
    viewText->text =
        Format("{0}FPS 总内存{1}-占用{2} 堆内存{3}-占用{4}", FrameRateText(), GetSize(memory.reserved),
               GetSize(memory.allocated), GetSize(memory.heapSize), GetSize(memory.heapUsed));
    deltaTime = 0;
}

}  // namespace Astrolith
