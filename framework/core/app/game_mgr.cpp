/*
 * Logs each request and passes it on: entering goes to SceneMgr, where a restarted game switches
 * to scene 0, while restarting and quitting go to App.
 */
#include "framework/core/app/game_mgr.h"

#include "framework/content/scenes/scene_mgr.h"
#include "framework/core/app/app.h"
#include "framework/core/log/log_util.h"

namespace Astrolith {

void GameMgr::InitialMain() {
    LogUtil::Log("[GameMgr]InitialMain");
    SceneMgr::Instance()->InitialMain();
}

void GameMgr::EnterMain() {
    LogUtil::Log("[GameMgr]EnterMain");
    SceneMgr::Instance()->SwitchScene(0);
}

void GameMgr::RestartGame() {
    LogUtil::Log("[GameMgr]RestartGame");
    App::Restart();
}

void GameMgr::QuitGame() {
    LogUtil::Log("[GameMgr]QuitGame");
    App::Quit();
}

}  // namespace Astrolith
