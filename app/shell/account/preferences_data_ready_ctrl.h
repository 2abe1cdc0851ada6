#pragma once

#include <cstdint>
#include <vector>

#include "app/prelude.h"
#include "framework/core/modules/base_ctrl.h"

namespace ProjectApp {

/// Notices at login that a new day has begun, and says so once the game has started.
class PreferencesDataReadyCtrl : public BaseCtrl {
    void AddListener() override;
    void OnPreferencesInited();
    void OnGameStart();

    std::vector<std::uint32_t> pendingMessages_;
};

}  // namespace ProjectApp
