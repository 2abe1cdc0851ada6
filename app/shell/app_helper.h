#pragma once

#include <string>

#include "app/prelude.h"

namespace ProjectApp {

namespace Protocol {
struct Update;
}

/// A request for the update screen.
struct UpdateUIData {
    Ref<Update> update;
    /// Runs when the player declines.
    Action<> cancelFunc;
};

struct AppHelper {
    static constexpr const char* kTestServerTag = "test_Ploverin";

    /// Empty for the release channels.
    static std::string GetServerTag();
    static void ShowNeedUpdateUI(const Ref<Update>& update, Action<> cancelFunc);
    static void ShowMustUpdateUI(const Ref<Update>& update);
};

}  // namespace ProjectApp
