/*
 * Keeps a process-wide list of weak references to the text components and draws the running ones
 * anew in each GUI pass.
 */
#include "platform/gui/screen_text.h"

#include "platform/base/process.h"

namespace platform {
namespace {

struct ScreenTexts : ProcessWide<ScreenTexts> {
    std::vector<Weak<ScreenText>> all;
};

}  // namespace

void ScreenText::OnAttached() {
    ScreenTexts::Get().all.emplace_back(this);
}

void ScreenTextLayer::OnGui(Gui& gui) {
    std::vector<Weak<ScreenText>>& all = ScreenTexts::Get().all;
    // Drops the components that are gone, so the loop below can dereference every entry.
    std::erase_if(all, [](const Weak<ScreenText>& line) { return !line; });
    for (const Weak<ScreenText>& line : all) {
        if (!line->IsRunning()) continue;
        // Turns the offset from the bottom into one from the top: 1200 on a screen 1280 high gives
        // 80.
        const Vec2 corner{line->pixelOffset.x, Gui::ScreenSize().y - line->pixelOffset.y};
        gui.Text(Rect::At(corner, {0, line->fontSize}), line->text,
                 {.size = line->fontSize,
                  .color = line->color,
                  .outline = line->fontSize / 8,
                  .outlineColor = GuiColors::kInk,
                  .verticalAlign = TextVerticalAlign::Middle});
    }
}

}  // namespace platform
