#include <SDL.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/engine/desktop_loop.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/texture.h"
#include "tests/support/engine_test.h"

using namespace platform;
using testing::ElementsAre;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kTitle = "Resized from outside";

/// An X server of the suite's own, on a display number that it picks itself, so that the window is a real one
/// that another program can resize, as a person does.
class OwnXServer {
public:
    OwnXServer() {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
        std::string told = std::to_string(ends[1]);
        std::string words[] = {"Xvfb", "-displayfd",   told,        "-screen",
                               "0",    "1000x1500x24", "-nolisten", "tcp"};
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const pid_t parent = getpid();
        id_ = fork();
        if (id_ == 0) {
            // It ends with the test, even one that crashed or was killed.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(1);
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDERR_FILENO);
            execvp(arguments[0], arguments.data());
            _exit(127);
        }
        close(ends[1]);
        // The server writes its display's number once it takes clients.
        std::string number;
        for (char c; id_ > 0 && read(ends[0], &c, 1) == 1 && c != '\n';) number += c;
        close(ends[0]);
        if (number.empty()) {
            End();
            throw std::runtime_error("cannot start Xvfb");
        }
        if (const char* display = std::getenv("DISPLAY")) previous_ = display;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        // Without a message bus of the desktop's, D-Bus would start one for the display, or leak trying.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 0);
    }
    ~OwnXServer() {
        End();
        if (previous_)
            setenv("DISPLAY", previous_->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }

private:
    void End() const {
        if (id_ <= 0) return;
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }

    pid_t id_ = 0;
    std::optional<std::string> previous_;
};

class DesktopWindowTest : public EngineTest {
protected:
    static void SetUpTestSuite() { server = new OwnXServer(); }
    static void TearDownTestSuite() { delete std::exchange(server, nullptr); }

    DesktopWindowTest() {
        SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
        Display::Get().OpenWindow(kTitle);
        // What the opening brings, such as its exposure, is done with.
        while (Engine::Get().Rest(Clock::now() + std::chrono::milliseconds(100))) continue;
        Display::Get().DrawFrame();
    }

    /// Runs xdotool on the window and returns when it is done, as the server has told the window.
    static void Xdotool(const std::string& words) {
        const std::string command = std::string("xdotool search --name '^") + kTitle + "$' " + words;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    static Vec2 ShownSize() { return Display::Get().Shown()->Size(); }

    static inline OwnXServer* server = nullptr;
};

TEST_F(DesktopWindowTest, EveryFrameShownAfterAResizeHasTheNewSize) {
    std::vector<Vec2> shown;
    int frames = 0;
    // Each resize comes during a frame, after its events were read and before it is drawn: one that shrinks
    // the window, then one that lets it grow.
    Engine::Get().onFrame.Add(ProcessOwner(), [&] {
        ++frames;
        if (frames == 3) Xdotool("windowsize --sync %1 360 640");
        if (frames == 6) Xdotool("windowsize --sync %1 540 960");
    });
    Engine::Get().onDraw.Add(ProcessOwner(), [&] {
        shown.push_back(ShownSize());
        if (shown.size() == 8) Engine::Get().RequestQuit();
    });
    RunDesktopLoop();
    const Vec2 first{720, 1280};
    const Vec2 shrunk{360, 640};
    const Vec2 grown{540, 960};
    EXPECT_THAT(shown, ElementsAre(first, first, shrunk, shrunk, shrunk, grown, grown, grown));
}

TEST_F(DesktopWindowTest, AResizeEndsTheRestBetweenFramesAndThePointerDoesNot) {
    Xdotool("mousemove --sync --window %1 100 200");
    EXPECT_FALSE(Engine::Get().Rest(Clock::now() + std::chrono::milliseconds(100)));
    PumpWindowEvents();
    Step();
    const std::vector<InputEvent>& events = Input::Get().Events();
    ASSERT_FALSE(events.empty()) << "the pointer that moved during the rest";
    EXPECT_EQ(events.back().kind, InputEvent::Kind::PointerMove);
    EXPECT_EQ(events.back().position, (Vec2{100, 200}));

    Xdotool("windowsize --sync %1 360 640");
    EXPECT_TRUE(Engine::Get().Rest(Clock::now() + std::chrono::seconds(10)));
    Display::Get().DrawFrame();
    EXPECT_EQ(ShownSize(), (Vec2{360, 640}));
}

}  // namespace
