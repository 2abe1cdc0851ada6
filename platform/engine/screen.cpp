#include "platform/engine/screen.h"

#include <algorithm>

#include "platform/base/process.h"

namespace platform {
namespace {

struct ScreenState : ProcessWide<ScreenState> {
    int width = 720;
    int height = 1280;
    ScreenSettings settings;
};

}  // namespace

int Screen::Width() {
    return ScreenState::Get().width;
}

int Screen::Height() {
    return ScreenState::Get().height;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    ScreenState& state = ScreenState::Get();
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
    state.settings.fullScreen = fullScreen;
}

ScreenSettings& Screen::Settings() {
    return ScreenState::Get().settings;
}

}  // namespace platform
