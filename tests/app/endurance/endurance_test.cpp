/*
 * Plays the game at random and checks it after each action. Act chooses by what is on screen, does
 * one thing, waits, and looks for logged exceptions and for a single open page. A mishap on the
 * line lasts for a number of actions until Reconnect ends it; Settle ends it early and waits for
 * quiet, which the checks of the balance need. Wait remembers a lost connection for CheckBalance.
 * The choices draw on one seeded dice, so an added or removed draw changes all play after it. Note
 * keeps the trail that Check puts into what it throws.
 */
#include "tests/app/endurance/endurance_test.h"

#include <algorithm>
#include <array>

#include "app/games/scratch/scratch_surface.h"
#include "app/protocol/message_lists.h"
#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"
#include "framework/core/app/app.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "platform/base/text.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/text_input.h"
#include "server/features/topic_cards.h"

using namespace ProjectApp;
namespace Driver = programs::Driver;

namespace {

using Widgets = std::vector<Ref<Widget>>;

/// Longer than a heartbeat's time-out, an ad or a waiting spinner.
constexpr double kPatienceSeconds = 90;
// Far beyond what the clock is moved by: the longest sleep skips 25 * 3600 = 90,000 seconds.
constexpr double kNever = 1e9;

constexpr std::array kHiddenScreens = {UICtrlMsg::SettingUI_Open,          UICtrlMsg::ActivityUI_Open,
                                       UICtrlMsg::C_OpenCheckInUI,         UICtrlMsg::C_OpenLoginUI,
                                       UICtrlMsg::C_OpenTaskAchievementUI, UICtrlMsg::C_OpenRateUsUI,
                                       UICtrlMsg::C_OpenFeedBackUI,        UICtrlMsg::C_OpenReferralCodeUI,
                                       UICtrlMsg::C_OpenFullRateUI,        UICtrlMsg::WaterMaskUI_Open};

bool IsAmong(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::count(names, name) > 0;
}

// Settle and ReturnToLobby look for these first. A retry counts as a way out because it is what
// the reconnect view offers.
bool IsWayOut(const Ref<Widget>& widget) {
    return IsAmong(widget->name, {"btn_close", "btn_back", "btn_cancel", "btn_retry"});
}

// Gathers what could answer to a tap, from the holder down. A hidden or untouchable container is
// left out with everything in it, since the check comes before the descent. A container with a
// click handler is listed as well as the targets inside it.
void CollectTargets(const Container& holder, Widgets& targets) {
    for (const Ref<Widget>& widget : holder.Stack()) {
        if (!widget->IsShown() || !widget->touchable) continue;
        if (!widget->onClick.IsEmpty() || widget.As<Button>() || widget.As<TextInput>())
            targets.push_back(widget);
        if (const Ref<Container> inner = widget.As<Container>()) CollectTargets(*inner, targets);
    }
}

/// Any widget that answers to a tap and that nothing covers; empty when there is none.
Ref<Widget> PickTarget(server::Dice& dice, bool (*isWanted)(const Ref<Widget>&) = nullptr) {
    Widgets targets;
    CollectTargets(*Stage::Get().Root(), targets);
    if (isWanted) std::erase_if(targets, std::not_fn(isWanted));
    const Rect screen = Rect::At({}, Screen::Size());
    // Draws without putting back: the chosen widget is swapped to the end, tested there and
    // dropped if it fails. Three targets thus take three tries at most, and null means that each
    // of them was tried.
    for (; !targets.empty(); targets.pop_back()) {
        std::swap(targets[dice.Between(0, static_cast<int>(targets.size()) - 1)], targets.back());
        const Vec2 centre = targets.back()->ScreenRect().Center();
        // A widget that is scrolled off the screen fails the first test, one that lies under
        // another view the second. A hit on something inside the widget counts as a hit on it.
        if (screen.Contains(centre) && IsWithin(Stage::Get().HitTest(centre), targets.back()))
            return targets.back();
    }
    return nullptr;
}

// Climbs from the widget to the root of its view, which gives its uiName and ends the climb. A
// widget without a name goes by its index in the parent, so the rows of a list stay apart, as in
// "MainUI/list_main/0/item_bg". The widget must not be null.
std::string PathOf(const Ref<Widget>& widget) {
    const Ref<Panel> parent = widget->Parent();
    if (!parent) return "";
    for (const Ref<BaseUI>& view : UIMgr::Instance()->OpenViews()) {
        if (widget == view->baseUI) return view->uiName;
    }
    return PathOf(parent) + "/" + (widget->name.empty() ? ToText(parent->IndexOf(widget)) : widget->name);
}

// Makes one fault for each request type in the list; the argument serves only to deduce the types.
// With INT32_MAX times they do not run out, and last until Reconnect replaces the faults.
template <class... Requests>
std::vector<server::ReplyFault> LoseEveryReply(MessageList<Requests...>) {
    return {{.request = Requests::kName, .times = INT32_MAX, .delay = kNever}...};
}

}  // namespace

// The order matters to tests that take a screen by its index. An entry is reached either by a tap
// on lobbyWidget or, where that is null, by openMsg. Two entries share row 27, as the purchase
// view stands before the card; GoTo takes the extra step.
const std::vector<EnduranceTest::Destination>& EnduranceTest::MainScreens() {
    static const std::vector<Destination> screens = {
        {"MainUI", UICtrlMsg::MainUI_Open},
        {.view = "DailyScratchPageUI", .lobbyWidget = "list_main/0/item_bg"},
        {.view = "PayScratchBuyUI", .lobbyWidget = "list_main/27/item_bg"},
        {.view = "PayScratchMainUI", .lobbyWidget = "list_main/27/item_bg"},
        {.view = "GoldenEggsUI", .lobbyWidget = "btn_eggs"},
        {.view = "TopicCardUI", .lobbyWidget = "btn_topic"},
        {.view = "TaskCenterUI", .lobbyWidget = "btn_task"},
        {"RaffleUI", UICtrlMsg::C_OpenRaffleUI},
        {"RedeemUI", UICtrlMsg::C_OpenRedeemUI},
        {"InviteUI", UICtrlMsg::C_OpenInviteUI},
        {"WakeUpUI", UICtrlMsg::C_OpenWakeUpUI},
        {"ReferralCodeUI", UICtrlMsg::C_OpenReferralCodeUI},
        {"CheckInUI", UICtrlMsg::C_OpenCheckInUI},
        {"TaskAchievenmentUI", UICtrlMsg::C_OpenTaskAchievementUI}};
    return screens;
}

// Seed and dice are set before the base class starts the game, so that the start already goes by
// them. EndAndStart calls the base class directly instead: the dice then goes on with its sequence
// and does not repeat it.
void EnduranceTest::StartGame(int seed) {
    options.seed = seed;
    dice = server::Dice(seed);
    GameTest::StartGame();
}

// Expects the lobby to be open and uncovered, as the widget paths begin at MainUI.
void EnduranceTest::GoTo(const Destination& screen) {
    Note(Format("go to {0}", screen.view));
    if (screen.lobbyWidget) {
        Tap(Format("MainUI/{0}", screen.lobbyWidget));
    } else {
        Open(screen.openMsg);
    }
    // The row may lead to the purchase view first, where the buy button leads on to the card. If
    // the card is open already there is nothing to buy.
    if (screen.view == std::string_view("PayScratchMainUI") && !IsOpen(screen.view))
        Tap("PayScratchBuyUI/container/com_btn_buy");
    AwaitView(screen.view);
    // The rules can open along with the raffle and would lie over the screen that was asked for.
    if (IsOpen("RaffleRulesUI")) CloseView("RaffleRulesUI");
}

void EnduranceTest::Act() {
    // With a count of 3 the next two actions still happen under the mishap, and the third begins
    // by ending it. With 1 the very next action does.
    if (actionsOfMishap_ > 0 && --actionsOfMishap_ == 0) Reconnect();

    const bool hasCard = !Scene::Get().RunningComponents<ScratchSurface>().empty();
    // Used only when none of the three special cases below is taken. The bands are then shares of
    // a thousand: 640 for a tap, 150 for a double tap, 12 for a mishap, 5 for a sleep.
    const int roll = dice.Between(0, 999);
    if (hasCard && dice.Chance(0.3)) {
        RubCard();
    } else if (Stage::Get().Focus() && dice.Chance(0.7)) {
        TypeText();
    } else if (IsInLobby() && dice.Chance(0.1)) {
        OpenHiddenScreen();
    } else if (roll < 640) {
        TapAnything();
    } else if (roll < 790) {
        TapTwice();
    } else if (roll < 850) {
        Note("tap anywhere");
        Touch(AnyPoint());
    } else if (roll < 950) {
        Drag();
    } else if (roll < 970) {
        Note("key");
        Driver::PressKey(static_cast<Key>(dice.Between(1, static_cast<int>(Key::LineEnd))));
    } else if (roll < 980) {
        // Rewarded is listed twice, so it comes up in half of the draws. The mode holds for the
        // ads that follow, until another draw changes it.
        Host().adMode =
            dice.Pick(std::array{AdMode::Rewarded, AdMode::Rewarded, AdMode::Closed, AdMode::Failed});
    } else if (roll < 992) {
        HaveMishap();
    } else if (roll < 997) {
        Sleep();
    } else if (actionsOfMishap_ == 0) {
        // While a mishap lasts, rolls from 997 to 999 do nothing but wait.
        ReceiveGift();
    }

    // With a pause of 0 no frame runs, so the next action meets the game before it has dealt with
    // this one.
    Wait(dice.Pick(std::array{0.0, 0.0, 0.1, 0.2, 0.4, 0.4, 0.7, 1.5, 2.5}));
    if (dice.Chance(0.01)) Display::Get().Capture();
    for (const std::string& view : Views()) viewsSeen.insert(view);
    Host().TakeCalls();
    CheckNoException();
    CheckOnePage();
}

// Cuts the time into frames of random length, the last one no longer than what is left, so the
// frames add up to the given seconds. Zero or less runs none.
void EnduranceTest::Wait(double seconds) {
    while (seconds > 0) {
        const double frame = std::min(seconds, dice.Pick(std::array{1 / 60.0, 0.05, 0.1, 0.2}));
        Engine::Get().RunFrame(frame, false);
        seconds -= frame;
        // Looked at after each frame, as the client may be back online before the wait ends. The
        // flag then stays set until the balance is checked or the game is started anew.
        if (const Ref<WSNetMgr> net = WSNetMgr::Existing(); net && !net->IsConnected) wasOffline_ = true;
    }
}

Vec2 EnduranceTest::AnyPoint() {
    const Vec2 size = Screen::Size();
    const float x = static_cast<float>(dice.Unit());
    return {x * size.x, static_cast<float>(dice.Unit()) * size.y};
}

void EnduranceTest::Touch(Vec2 position) {
    PointerDown(position);
    PointerUp();
}

// Takes null for "nothing found", which is noted and touches nothing. The note comes before the
// touch, since the tap may take the widget out of its view and change its path.
void EnduranceTest::TapWidget(const Ref<Widget>& widget) {
    Note(widget ? "tap " + PathOf(widget) : "nothing to tap");
    if (widget) Touch(widget->ScreenRect().Center());
}

void EnduranceTest::TapAnything() {
    // Of two, the one that was tapped less: rare buttons get their turn, and lead deeper.
    const Ref<Widget> one = PickTarget(dice);
    if (!one) return TapWidget(nullptr);
    // Needs no check for null: nothing runs between the two picks, so where the first found a
    // widget the second finds one too, perhaps the same.
    const Ref<Widget> other = PickTarget(dice);
    // A path that was never tapped counts as 0, and a tie goes to the first pick. With 5 taps
    // against 2, the one with 2 is taken and then stands at 3.
    const Ref<Widget> target = tapCounts_[PathOf(one)] <= tapCounts_[PathOf(other)] ? one : other;
    ++tapCounts_[PathOf(target)];
    TapWidget(target);
}

void EnduranceTest::TapTwice() {
    TapAnything();
    const double pause = dice.Pick(std::array{0.0, 0.05, 0.15, 0.25});
    Note(Format("again after {0} s", pause));
    Wait(pause);
    // Goes to the same point, not to the same widget: whatever the first tap has opened or moved
    // there gets the second one.
    Touch(Input::Get().LastPostedPosition());
}

void EnduranceTest::Drag() {
    Note("drag");
    Stroke({AnyPoint(), AnyPoint()}, 150);
    const auto notches = static_cast<float>(dice.Between(-40, 40));
    Input::Get().Post({.kind = InputEvent::Kind::Wheel, .position = AnyPoint(), .wheel = notches});
}

void EnduranceTest::RubCard() {
    Note("rub the card");
    Stroke({AnyPoint(), AnyPoint(), AnyPoint()}, 60);
    // Rubbing off a whole card takes hundreds of frames, which are better spent on what follows it.
    if (Stage::Get().HitTest(Screen::Size() / 2) || dice.Chance(0.3)) return;
    Note("finish the card");
    for (const Ref<ScratchSurface>& foil : Scene::Get().RunningComponents<ScratchSurface>())
        foil->AutoScratch();
}

void EnduranceTest::TypeText() {
    // The address is listed twice to come up more often. The others try digits, characters that
    // mean something to formatting or markup, multi-byte text with a line break, and a line far
    // too long for a field.
    std::vector<std::string> texts = {"ada@example.com", "ada@example.com",          "5551234567",
                                      "{0}[b]%s\\",      "\u00e9\u4e2d\U0001F600\n", std::string(300, 'W')};
    // Chance would hardly hit upon a valid code, so the code of a simulated player joins the six
    // texts and is drawn about once in seven times. The world must have at least one such player,
    // or at(0) throws.
    if (Stage::Get().Focus() && IsOpen("ReferralCodeUI")) {
        Server().Edit(
            [&](server::World& world) { texts.push_back(world.SimulatedPlayers().at(0).InviteCode()); });
    }
    const std::string& text = dice.Pick(texts);
    // Keeps the 300 letters out of the trail. The cut counts bytes; the multi-byte text has 10 and
    // stays whole.
    Note("type " + text.substr(0, 20));
    Driver::Type(text);
    if (dice.Chance(0.7)) TapAnything();
}

void EnduranceTest::OpenHiddenScreen() {
    const std::uint32_t openMsg = dice.Pick(kHiddenScreens);
    Note(Format("open {0}", openMsg));
    Driver::Open(openMsg);
}

// One mishap at a time: a second call changes nothing while the first is under way. Cases 3 and 4
// both stall the line, which makes that twice as likely as each of the others.
void EnduranceTest::HaveMishap() {
    if (actionsOfMishap_ > 0) return;
    actionsOfMishap_ = dice.Between(1, 8);
    switch (dice.Between(0, 4)) {
        case 0:
            Note("the connection is cut");
            // In half of the cases new connections are accepted, so the client can be back while
            // the mishap still counts down.
            Server().GetFaults().refusesConnections = dice.Chance(0.5);
            return Server().CloseConnections();
        case 1:
            Note("the network is gone");
            // Remembered because the host must be told when the network returns; resetting the
            // server's faults would not do that.
            isNetworkDown_ = true;
            return Host().Simulate("networkStatusChanged", "false");
        case 2:
            Note("replies are lost");
            Server().GetFaults().replies = LoseEveryReply(AllRequests());
            return;
        default:
            Note("the line stalls");
            Server().GetFaults().isStalled = true;
    }
}

void EnduranceTest::Reconnect() {
    Note("the line is sound");
    actionsOfMishap_ = 0;
    // A reference to the live faults: the lost replies must be looked for before the assignment
    // below wipes them.
    server::Faults& faults = Server().GetFaults();
    // A connection that has lost something does not go on.
    if (!faults.replies.empty()) Server().CloseConnections();
    // Everything falls back to its default except the tampering, which a test sets for longer than
    // one mishap and removes itself.
    faults = {.tamper = faults.tamper};
    if (std::exchange(isNetworkDown_, false)) Host().Simulate("networkStatusChanged", "true");
}

void EnduranceTest::Sleep() {
    // From a blink to more than a day: 25 hours always carry the clock past a midnight.
    const double seconds = dice.Pick(std::array{1, 40, 200, 3600, 4 * 3600, 25 * 3600});
    Note(Format("pause for {0} s", seconds));
    Engine::Get().SetFocus(false);
    Engine::Get().SetPaused(true);
    // Happens while the game is paused, so that in some cases it wakes up with a connection that
    // is already gone.
    if (dice.Chance(0.3)) Server().CloseConnections();
    Wait(1);
    SkipTime(seconds);
    Engine::Get().SetPaused(false);
    Engine::Get().SetFocus(true);
}

/// What play alone would take weeks to afford.
void EnduranceTest::ReceiveGift() {
    Note("a gift");
    Server().EditPlayer([this](server::Player player) {
        player.GrantCredit(dice.Pick(std::array{500, 50'000, 2'000'000}));
        player.GrantCash(dice.Between(0, 60));
        GrantPieces(player, dice.Between(1, 12), dice.Between(1, 20));
        // Comes after the grants, so that the pushed balance includes them.
        player.PushInfo({"basic"});
    });
}

void EnduranceTest::RestartApp() {
    Note("restart");
    App::Restart();
    // The loading screen is awaited first. Right after the call the old lobby may still be open,
    // and the second check would take it for the new one.
    Check(StepUntil([this] { return IsOpen("LoadingUI"); }), "no loading screen after a restart");
    Check(StepUntil([this] { return IsOpen("MainUI") && !IsOpen("LoadingUI"); }, 30),
          "no lobby after a restart");
}

void EnduranceTest::EndAndStart(bool isKilled) {
    // Copied as text before the game ends; it is compared with the account of the next start.
    const std::string uid = CommonGlobal::Instance()->LoginData()->uid;
    Note(isKilled ? "killed" : "quit");
    isKilled ? KillGame() : QuitGame();
    // Must stand between the end and the start: the old game can no longer write the file, and the
    // new one has not read it.
    SpoilPreferences();
    // Both describe the client that has just ended. The new one logs in and loads its balances
    // afresh.
    isNetworkDown_ = wasOffline_ = false;
    GameTest::StartGame();
    Check(CommonGlobal::Instance()->LoginData()->uid.Str() == uid, "a new account after a start");
}

void EnduranceTest::SpoilPreferences() {
    const std::string file = options.dataFolder + "/preferences.json";
    std::string text = ReadFile(file).value_or("");
    // A missing or empty file is left alone, and so are 7 of 10 others. The code below relies on
    // at least one byte.
    if (text.empty() || !dice.Chance(0.3)) return;
    switch (dice.Between(0, 2)) {
        case 0:
            Note("preferences removed");
            RemoveFile(file);
            return;
        case 1:
            Note("preferences cut short");
            // The new length is at most size - 1, so something is always lost; 0 leaves an empty
            // file.
            text.resize(dice.Between(0, static_cast<int>(text.size()) - 1));
            break;
        default:
            Note("preferences garbled");
            for (int i = 0; i < 8; ++i)
                text.at(dice.Between(0, static_cast<int>(text.size()) - 1)) =
                    static_cast<char>(dice.Between(0, 255));
    }
    WriteFileAtomically(file, text);
}

void EnduranceTest::Settle() {
    Reconnect();
    Wait(0.5);
    // Asks for four quiet seconds in a row, and a busy one starts the count again. Quiet, quiet,
    // busy and then four quiet ones take seven waits.
    for (int quietSeconds = 0, waited = 0; quietSeconds < 4; ++waited) {
        Check(waited < kPatienceSeconds, "the game does not come to rest");
        Wait(1);
        const bool isBusy = WSNetMgr::Instance()->state != WSNetState::LoginSuccess || Host().IsShowingAd() ||
                            IsOpen("RewardTransitionUI") || IsOpen("GameLoadingUI") || IsOpen("ReconnectUI");
        quietSeconds = isBusy ? 0 : quietSeconds + 1;
        // In the 10th, 20th and each further tenth second the reconnect view gets a tap on a way
        // out. The seconds between leave the client time to connect by itself.
        if (IsOpen("ReconnectUI") && waited % 10 == 9) TapWidget(PickTarget(dice, IsWayOut));
    }
}

// Only the views listed here may be open beside the lobby; a new one that stays open there has to
// be added, or ReturnToLobby never ends well.
bool EnduranceTest::IsInLobby() const {
    return IsOpen("MainUI") && std::ranges::all_of(Views(), [](const std::string& view) {
               return IsAmong(view, {"MainUI", "BasicInfoUI", "BroadcastUI", "WaterMaskUI"});
           });
}

void EnduranceTest::ReturnToLobby() {
    Note("head for the lobby");
    for (int taps = 0; !IsInLobby(); ++taps) {
        Check(taps < 30, "there is no way back to the lobby");
        const Ref<Widget> wayOut = PickTarget(dice, IsWayOut);
        // A view without a known way out gets a tap on anything, which may close it or lead to one
        // that has a way out.
        TapWidget(wayOut ? wayOut : PickTarget(dice));
        Wait(1);
    }
    // That the right views are open does not show that the lobby can be used: the middle of its
    // list must also take a touch.
    const Ref<Widget> rows = Find("MainUI/list_main");
    Check(IsWithin(Stage::Get().HitTest(rows->ScreenRect().Center()), rows), "something covers the lobby");
    Check(Scene::Get().RunningComponents<ScratchSurface>().empty(), "a card lies under the lobby");
    CheckOnePage();
}

bool EnduranceTest::CanTap(std::string_view path) const {
    if (!IsVisible(path)) return false;
    const Ref<Widget> widget = Find(path);
    const Ref<Widget> hit = Stage::Get().HitTest(widget->ScreenRect().Center());
    // The hit may be a part of the widget, or a holder around it that takes the touch in its
    // place. Anything else covers it.
    return hit && (IsWithin(hit, widget) || IsWithin(widget, hit));
}

// Counts views of the Normal layer alone, so pop-ups and bars do not matter. No page at all fails
// as two do.
void EnduranceTest::CheckOnePage() const {
    const auto pages = std::ranges::count_if(UIMgr::Instance()->OpenViews(), [](const Ref<BaseUI>& view) {
        return view->uiInfo.layerType == UILayerType::Normal;
    });
    Check(pages == 1, Format("{0} pages are open", pages));
}

void EnduranceTest::CheckBalance() {
    // A big win on show holds the bar at the balance that it opened on, until its diamonds land or it is
    // closed; the bar is weighed once it has gone.
    if (IsOpen("HugeWinUI")) {
        ReturnToLobby();
        Settle();
    }
    // A new login does not reload the balances; the lobby does when it opens.
    while (std::exchange(wasOffline_, false)) {
        ReturnToLobby();
        Driver::Tap("MainUI/btn_task");
        ReturnToLobby();
        Settle();
    }
    const auto describe = [](double diamonds, double dollars, const std::string& shownDiamonds,
                             const std::string& shownCash) {
        return Format("{0} diamonds and ${1}, shown as {2} and {3}", diamonds, dollars, shownDiamonds,
                      shownCash);
    };
    // Kept outside the lambda, so that the complaint shows the last comparison.
    std::string has, due;
    const auto agrees = [&] {
        const Ref<CommonGlobal> client = CommonGlobal::Instance();
        Server().EditPlayer([&](server::Player player) {
            const server::Account& account = player.State<server::Account>();
            // The expected line pairs the server's amounts with the client's own formatting; the
            // other pairs the client's amounts with the text on screen. One comparison thus finds
            // a wrong amount as well as a stale label.
            due = describe(account.credit, account.USD, client->DiamondsString(), client->CashString());
        });
        const std::string face = IsOpen("MainUI") ? "BasicInfoUI/com_Info/" : "BasicInfoUI/com_titleInfo/";
        const auto shown = [&](const char* field) { return Find(face + field).Cast<TextField>()->Text(); };
        has = describe(client->Diamonds(), client->InfoData()->basic->USD, shown("text_diamond"),
                       shown("text_cash"));
        return has == due;
    };
    // A gain that the server has booked in this very frame is still on its way.
    const bool isEqual = StepUntil(agrees, 0.2);
    Check(isEqual, Format("the client has {0}, in place of {1}", has, due));
}

// Empties the log after each look, so an exception belongs to what was done since the last call.
// Whoever counts other log entries must do so before calling this.
void EnduranceTest::CheckNoException() {
    const std::vector<std::string> exceptions = TakeExceptions();
    Check(exceptions.empty(), "logged: " + Join(exceptions, "; "));
    ClearLog();
}

// Throws, so that play stops at the first complaint while the trail still ends with what led to
// it.
void EnduranceTest::Check(bool condition, const std::string& complaint) const {
    if (condition) return;
    throw std::runtime_error(Format("{0}\nopen views: {1}\nafter:\n  {2}", complaint, Join(Views(), " "),
                                    Join({trail_.begin(), trail_.end()}, "\n  ")));
}

void EnduranceTest::Note(const std::string& action) {
    constexpr std::size_t kLines = 25;
    trail_.push_back(Format("{0:f2} {1}", Time::RealNow(), action));
    // The 26th line pushes out the oldest. The trail is not emptied by a restart, so it can reach
    // back into the game before.
    if (trail_.size() > kLines) trail_.pop_front();
}
