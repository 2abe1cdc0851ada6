#pragma once

#include <cstdint>

#include "framework/prelude.h"
#include "platform/engine/scene_object.h"

namespace Astrolith {

/// Base of the application object, on "[Application]". It turns the engine's focus, pause, key and quit
/// events into messages and runs the restart. An override of Init or Enable calls the base first.
class FApplication : public Component {
public:
    /// Once this is true, nothing new should be built.
    static bool IsAppQuit();

    /// Once per process.
    virtual void Init();
    /// At the start and after every restart.
    virtual void Enable();
    /// Tears everything down but the launcher and this object, then runs Enable again two frame ends later.
    /// A restart asked for while one runs is ignored.
    virtual void Restart();
    virtual void Quit();

    /// Stays true from the first restart on.
    bool IsRestart = false;
    int RestartCount = 0;
    bool IsAppFocus = false;
    bool IsAppPause = false;
    /// The server's timestamp when the focus was last lost.
    std::int64_t LastFocusFlaseTime = 0;

protected:
    virtual void OnClickKeyCodeHome();
    virtual void OnClickKeyCodeEscape();

    void OnFrame() override;
    void OnFocusChanged(bool focused) override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;

private:
    void CreateEnvironment();
    Routine OnRestart();

    RoutineHandle restarting_;
};

}  // namespace Astrolith
