/*
 * Holds the process-wide screen size and settings, and turns a resolution given as text into a
 * checked pair of sides.
 */
#include "platform/engine/screen.h"

#include <algorithm>

#include <stdexcept>

#include "platform/base/format.h"
#include "platform/base/process.h"
#include "platform/base/text.h"
#include "platform/engine/texture.h"

namespace platform {
namespace {

struct ScreenState : ProcessWide<ScreenState> {
    // The size reported until `SetResolution` is called.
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
    // Zero and negative sides are raised to 1.
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
    state.settings.fullScreen = fullScreen;
}

ScreenSettings& Screen::Settings() {
    return ScreenState::Get().settings;
}

}  // namespace platform

namespace platform {

std::pair<int, int> Screen::ParseResolution(std::string_view text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // Text without exactly two parts, or with a part that does not parse, counts as 0 and
        // fails the range check as long as `kSmallestSide` is above 0. "720x1280" splits into 720
        // and 1280, returned as width and height if both are in range.
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels >= kSmallestSide && pixels <= Texture::kMaxSide) return pixels;
        throw std::invalid_argument(Format("'{0}' is not WIDTHxHEIGHT with sides from {1} to {2}", text,
                                           kSmallestSide, Texture::kMaxSide));
    };
    return {side(0), side(1)};
}

}  // namespace platform
