#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "programs/common/driver.h"
#include "programs/common/game.h"
#include "server/local_server.h"
#include "tests/support/engine_test.h"

namespace server {
struct Account;
}

/// The real client against the local server, in this process, repeatably. On top of `EngineTest` (`Step`,
/// `StepUntil`, `Logged`, failing on logged exceptions) it plays the game by widget paths such as
/// "LoginUI/btn_close":
///
///     StartGame();
///     Open(UICtrlMsg::C_OpenLoginUI);
///     Tap("LoginUI/btn_googleLogin");
///     EXPECT_EQ(Requests("C2S_set_personal").size(), 1);
///
/// A view or widget that is not there throws, which fails the test, and so does a tap that another widget
/// would take.
class GameTest : public EngineTest {
protected:
    /// Views animate for 0.3 s, and a reply takes a few frames.
    static constexpr double kSettleSeconds = 0.5;

    ~GameTest() override;

    /// Change them before the first use of the game, the server or the host.
    /// Every start closes the pop-ups of `options.greetings` (`programs::Driver::kGreetings`) as the start
    /// offers them; a test of one of them takes it out of the list.
    programs::GameOptions options{.dataFolder = TempFolder() + "/data",
                                  .isDriven = true,
                                  .seed = 1,
                                  .keepsJournal = true,
                                  .greetings = programs::Driver::kGreetings};

    /// Enters the client and runs no frame, for tests of the start-up itself.
    void Launch();
    /// Launches, and steps through the loading until the lobby is open and the greetings have closed.
    void StartGame();
    /// Steps until the start has offered its pop-ups and the greetings among them have closed.
    void AwaitGreetings();
    /// Ends this run with the ordinary quit. The next one finds its data folder and its time of day.
    void QuitGame();
    /// Ends it as a killed process ends.
    void KillGame();
    void RestartGame();
    /// Moves the device's and the server's clock on, as a sleeping phone would; no frame runs.
    void SkipTime(double seconds);

    /// Oldest first.
    std::vector<std::string> Views() const { return programs::Driver::Views(); }
    bool IsOpen(std::string_view view) const;
    /// Steps until the view is open and has settled; throws, naming the open views, when it does not come.
    void AwaitView(std::string_view view, double seconds = 10);
    void AwaitClosed(std::string_view view, double seconds = 10);

    /// These four let the game settle afterwards. `programs::Driver` has the forms that do not.
    void Open(std::uint32_t uiCtrlMsg);
    void CloseView(std::string_view view);
    void Tap(std::string_view path);
    void PressKey(platform::Key key);
    /// Taps the input, then types.
    void Type(std::string_view path, std::string text);
    /// Drags through the points (screen pixels from the top left), at most `pixelsPerFrame` a frame.
    void Stroke(const std::vector<platform::Vec2>& points, float pixelsPerFrame = 40);

    platform::Ref<platform::Widget> Find(std::string_view path) const { return programs::Driver::Find(path); }
    /// What a visible text field or button shows.
    std::string Text(std::string_view path) const;
    bool IsVisible(std::string_view path) const { return platform::IsOnShow(Find(path)); }
    /// Of a visible widget.
    bool IsEnabled(std::string_view path) const;
    void SaveScreenshot(const std::string& file) const { programs::Driver::SaveScreenshot(file); }

    /// Built on first use, so the server can be given its faults before `Launch`.
    programs::Game& Game();
    server::LocalServer& Server() { return Game().Server(); }
    /// The "data" of each request of that name that the server has received in this run.
    std::vector<platform::Json> Requests(std::string_view name) { return Server().GetJournal().DataOf(name); }
    void AddFault(server::ReplyFault fault) { Server().GetFaults().replies.push_back(std::move(fault)); }
    /// Shows that a button holds its request until the answer, 15 s without one, or a lost connection, and
    /// that the late answer of one given up on does not end the wait of the next: taps it at each of those
    /// points, twice where it should hold, and counts what reaches the server. The first five are refused.
    void ExpectEachPressWaitsForItsAnswer(std::string_view button, const std::string& request);
    /// An `S2C_info` that nobody asked for, with these members in its "data".
    void PushInfo(const std::string& blocks, double thenSeconds = 0.1);
    /// Changes the account on the server, which tells the client, and lets the game settle.
    void EditAccount(const std::function<void(server::Account&)>& edit);
    void SetDiamonds(int amount);
    int ServerCredit();

    platform::DesktopHost& Host() { return Game().Host(); }
    void SetAdMode(platform::AdMode mode) { Host().adMode = mode; }
    /// Makes the host raise one of its callbacks, and lets the game settle.
    void HostReports(const std::string& callback, const std::string& text);
    /// The host calls since either of these two was last asked, each as its words joined by spaces: "onEvent
    /// share".
    std::vector<std::string> TakeHostCalls();
    /// The same, but only the keys of the statistics events.
    std::vector<std::string> TakeEvents();

private:
    platform::WidgetReport Report(std::string_view path) const;
    void Await(const std::function<bool()>& condition, double seconds, const std::string& what);

    platform::Ref<programs::Game> game_;
};
