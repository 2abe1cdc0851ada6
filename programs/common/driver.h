#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/input.h"
#include "platform/toolkit/inspection.h"

namespace Astrolith {
class BaseUI;
}

/// Looks at the running game and acts on it as a player would, for `pelmora-drive` and for tests. A path is a
/// view's name and then child names, joined with "/"; it means the newest open view of that name. What cannot
/// be done throws.
namespace programs::Driver {

/// Oldest first.
std::vector<std::string> Views();
platform::Ref<Astrolith::BaseUI> View(std::string_view name);
std::vector<platform::WidgetReport> Tree(std::string_view view);
platform::Ref<platform::Widget> Find(std::string_view path);

/// Presses and releases at the widget's centre, scrolling to it if need be. Throws, naming what lies on top,
/// when another widget would take the touch there.
void Tap(std::string_view path);
/// Screen pixels from the top left; the next frame sees them.
void PointerDown(platform::Vec2 position);
void PointerMove(platform::Vec2 position);
void PointerUp();
/// These two run one frame.
void Type(std::string text);
void PressKey(platform::Key key);

/// Dispatches that view-controller message without an argument.
void Open(std::uint32_t id);

/// The pop-ups that may greet the player when the game starts. A pop-up that the game comes to offer at the
/// start joins this list, and every start in the tests and in `pelmora-drive --greeted` is spared it.
inline const std::vector<std::string> kGreetings = {"ReferralCodeUI"};
/// From now on closes each of these as soon as the start has offered it, as a player who knows them would, so
/// that the next one comes.
void CloseGreetings(std::vector<std::string> greetings);
void SaveScreenshot(const std::string& file);

}  // namespace programs::Driver
