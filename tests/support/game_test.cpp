/*
 * Runs the whole game against its server and host, and gives tests the steps of a player:
 * starting, opening views, tapping, typing and drawing. Most actions go through the Driver and
 * then run frames for kSettleSeconds, so the next line of a test sees their result. Waiting is
 * always bounded, and running out of time throws with the list of open views. Other helpers work
 * behind the game's back, by editing the account on the server, pushing messages or reading the
 * calls made to the host.
 */
#include "tests/support/game_test.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/shell/common/common_init_ctrl.h"
#include "framework/core/app/app_const.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/ui_mgr.h"
#include "platform/base/text.h"
#include "platform/engine/time.h"
#include "server/world.h"

using namespace platform;
namespace Driver = programs::Driver;

GameTest::~GameTest() {
    // Has to happen here, because the base destructor that runs next tears down the engine that
    // the game needs to quit.
    if (game_) game_->Quit();
}

programs::Game& GameTest::Game() {
    // Made at first use, so a test can still change `options` beforehand. After KillGame the next
    // call makes a new game.
    if (!game_) game_ = Make<programs::Game>(options);
    return *game_;
}

void GameTest::Launch() {
    Game().Launch();
}

void GameTest::StartGame() {
    Launch();
    Await(
        [this] {
            return Astrolith::AppGlobal::Get().IsGameStart && IsOpen("MainUI") && !IsOpen("LoadingUI");
        },
        30, "the lobby");
    AwaitGreetings();
}

void GameTest::AwaitGreetings() {
    // The start also offers pop-ups that are no greetings, such as the rating, and waits for the player to
    // close those.
    const auto isOfferingOther = [this] {
        static const std::vector<std::string> kAlwaysOn = {"BasicInfoUI", "BroadcastUI", "WaterMaskUI"};
        return std::ranges::none_of(options.greetings,
                                    [this](const std::string& view) { return IsOpen(view); }) &&
               std::ranges::any_of(Astrolith::UIMgr::Instance()->OpenViews(), [](const auto& view) {
                   return view->uiInfo.layerType != Astrolith::UILayerType::Normal &&
                          std::ranges::count(kAlwaysOn, view->uiName) == 0;
               });
    };
    // Either the offering is over, or it is held up by a pop-up that this does not close and the
    // test has to deal with.
    Await([&] { return !ProjectApp::CommonInitCtrl::IsOffering() || isOfferingOther(); }, 30,
          "the greetings to close");
    Step(kSettleSeconds);
}

void GameTest::ExpectEachPressWaitsForItsAnswer(std::string_view button, const std::string& request) {
    // The second press comes while the first still waits, so the pair must add just one request to
    // the total that is returned.
    const auto pressTwice = [&] {
        Tap(button);
        Step(2.5);
        Tap(button);
        return Requests(request).size();
    };
    // One reply for each request, in order. With 60 seconds the last two stand for answers that
    // are lost.
    Server().GetFaults().replies = {{.request = request, .error = "BUSY", .delay = 20},
                                    {.request = request, .error = "BUSY", .delay = 5},
                                    {.request = request, .error = "BUSY", .delay = 3},
                                    {.request = request, .error = "BUSY", .delay = 60},
                                    {.request = request, .error = "BUSY", .delay = 60}};
    // The answer to one given up on comes after all, before that of the next, and leaves it waiting.
    Tap(button);
    // The first answer is due after 20 seconds, so by now the button must have given up on it and
    // accept a new press.
    Step(16);
    Tap(button);
    // Just past the 20 seconds of the first answer, but before the second, which is due about 21
    // seconds after the start. The press that follows must send nothing.
    Step(3.5);
    Tap(button);
    EXPECT_EQ(Requests(request).size(), 2) << "after the late answer of another";
    Step(1.5);
    EXPECT_EQ(pressTwice(), 3) << "after its own answer";
    // With the 2.5 seconds between the presses, this passes the 3 seconds of the third answer.
    Step(1);
    EXPECT_EQ(pressTwice(), 4) << "after the answer";
    // The fourth answer is still far off, so only giving up on it can free the button.
    Step(15);
    EXPECT_EQ(pressTwice(), 5) << "after a lost answer";
    Server().CloseConnections();
    // Shorter than the wait for a lost answer above, so it is the closed connection that frees the
    // button.
    Step(10);
    Tap(button);
    EXPECT_EQ(Requests(request).size(), 6) << "after a lost connection";
}

void GameTest::QuitGame() {
    Game().Quit();
    KillGame();
}

// Drops the game without Quit, as when the process is killed. The folders and the time of day
// stay, so the next launch finds what was saved.
void GameTest::KillGame() {
    game_ = nullptr;
    RestartEngine();
}

void GameTest::RestartGame() {
    QuitGame();
    StartGame();
}

void GameTest::SkipTime(double seconds) {
    // Only the clock jumps and no frame runs; the game notices at its next step.
    DeviceClock::Drive(DeviceClock::UnixMilliseconds() + std::llround(seconds * 1000));
}

bool GameTest::IsOpen(std::string_view view) const {
    const std::vector<std::string> views = Views();
    return std::find(views.begin(), views.end(), view) != views.end();
}

void GameTest::Await(const std::function<bool()>& condition, double seconds, const std::string& what) {
    if (!StepUntil(condition, seconds)) {
        // Thrown and not merely recorded, as the rest of the test makes no sense without what it
        // waited for.
        throw std::runtime_error(
            Format("waited {0} s for {1}; open views: {2}", seconds, what, Join(Views(), " ")));
    }
    Step(kSettleSeconds);
}

void GameTest::AwaitView(std::string_view view, double seconds) {
    Await([&] { return IsOpen(view); }, seconds, Format("{0} to open", view));
}

void GameTest::AwaitClosed(std::string_view view, double seconds) {
    Await([&] { return !IsOpen(view); }, seconds, Format("{0} to close", view));
}

void GameTest::Open(std::uint32_t uiCtrlMsg) {
    Driver::Open(uiCtrlMsg);
    Step(kSettleSeconds);
}

void GameTest::CloseView(std::string_view view) {
    Driver::View(view)->CtrlCloseUI();
    Step(kSettleSeconds);
}

void GameTest::Tap(std::string_view path) {
    Driver::Tap(path);
    Step(kSettleSeconds);
}

void GameTest::PressKey(Key key) {
    Driver::PressKey(key);
    Step(kSettleSeconds);
}

// Taps the field first to give it the focus. Unlike Tap, it runs no settling time of its own.
void GameTest::Type(std::string_view path, std::string text) {
    Driver::Tap(path);
    Driver::Type(std::move(text));
}

void GameTest::Stroke(const std::vector<Vec2>& points, float pixelsPerFrame) {
    PointerDown(points.at(0));
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Rounded up, so no move is longer than `pixelsPerFrame`, which must be above zero. For
        // 100 pixels at 30 a frame it makes 4 moves of 25, and the last lands on the point itself.
        // Two equal points make no move.
        const float frames = std::ceil((points[i] - points[i - 1]).Length() / pixelsPerFrame);
        for (float frame = 1; frame <= frames; ++frame)
            PointerMove(Lerp(points[i - 1], points[i], frame / frames));
    }
    PointerUp();
}

WidgetReport GameTest::Report(std::string_view path) const {
    // The view's name ends at the first slash, and the rest is the widget's path within it.
    // Without a slash, npos + 1 wraps to 0 and the whole text serves as both.
    const std::size_t slash = path.find('/');
    for (const WidgetReport& widget : Driver::Tree(path.substr(0, slash))) {
        if (widget.path == path.substr(slash + 1)) return widget;
    }
    throw std::invalid_argument(Format("there is no visible widget {0}", path));
}

// A widget that carries no text gives an empty string, but one that is not visible throws in
// Report.
std::string GameTest::Text(std::string_view path) const {
    return Report(path).text.value_or("");
}

bool GameTest::IsEnabled(std::string_view path) const {
    return Report(path).enabled;
}

void GameTest::PushInfo(const std::string& blocks, double thenSeconds) {
    // `blocks` is the inside of the data object without its braces: "basic":{} becomes
    // {"type":"S2C_info","data":{"basic":{}}}.
    Server().PushText(R"({"type":"S2C_info","data":{)" + blocks + "}}");
    Step(thenSeconds);
}

void GameTest::EditAccount(const std::function<void(server::Account&)>& edit) {
    Server().EditPlayer([&](server::Player player) {
        edit(player.State<server::Account>());
        // Tells the game about the edit, but only these two blocks; a change that shows up in
        // another one needs its own push.
        player.PushInfo({"basic", "personal"});
    });
    Step(kSettleSeconds);
}

void GameTest::SetDiamonds(int amount) {
    EditAccount([&](server::Account& account) { account.credit = amount; });
}

// The balance as the server has it, which may differ from what the game shows.
int GameTest::ServerCredit() {
    int credit = 0;
    Server().EditPlayer([&](server::Player player) { credit = player.State<server::Account>().credit; });
    return credit;
}

void GameTest::HostReports(const std::string& callback, const std::string& text) {
    Host().Simulate(callback, text);
    Step(kSettleSeconds);
}

std::vector<std::string> GameTest::TakeHostCalls() {
    std::vector<std::string> lines;
    for (const HostCall& call : Host().TakeCalls()) {
        std::string& line = lines.emplace_back(call.operation);
        for (const NativeValue& arg : call.args) {
            // An argument is taken as an int or else as a string; std::get throws for any other
            // kind. A call "buy" with 3 and "x" becomes "buy 3 x".
            const int* number = std::get_if<int>(&arg);
            line += " " + (number ? ToText(*number) : std::get<std::string>(arg));
        }
    }
    return lines;
}

std::vector<std::string> GameTest::TakeEvents() {
    std::vector<std::string> keys;
    for (const HostCall& call : Host().TakeCalls()) {
        // Takes the host's calls just as TakeHostCalls does, but returns only the first argument
        // of the events. An event without arguments throws.
        if (call.operation.starts_with("onEvent")) keys.push_back(std::get<std::string>(call.args.at(0)));
    }
    return keys;
}
