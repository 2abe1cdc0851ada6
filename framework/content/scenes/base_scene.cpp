/*
 * Puts the loading screen up before a scene's own `OnEnter` and passes its hiding on.
 */
#include "framework/content/scenes/base_scene.h"

#include "framework/core/app/app.h"

namespace Astrolith {

void BaseScene::Enter() {
    App::DisplayLoadingUI();
    OnEnter();
}

void BaseScene::HideLoadingUI(bool isDelay) {
    App::HideLoadingUI(isDelay);
}

}  // namespace Astrolith
