#pragma once

#include "framework/core/managers/mgr.h"

namespace Astrolith {

/// Enters the main scene, and ends or restarts the game.
class GameMgr : public BaseMgr<GameMgr> {
public:
    /// On the first start.
    void InitialMain();
    /// After a restart.
    void EnterMain();
    void RestartGame();
    void QuitGame();
};

}  // namespace Astrolith
