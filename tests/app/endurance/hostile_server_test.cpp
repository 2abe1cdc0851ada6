/*
 * Sets the game against a server whose replies are damaged, repeated, lost, refused or sent
 * unasked. Spoil damages one place in a message; the tests send the result themselves or have the
 * server's faults do it to real traffic. After the trouble CheckRecovery removes the tampering and
 * demands a settled client, a right balance and a way to the lobby. Samples needs a started game,
 * as the login sample borrows from the current one.
 */
#include <algorithm>
#include <array>

#include "app/protocol/message_lists.h"
#include "app/shell/common/common_global.h"
#include "framework/core/app/app.h"
#include "framework/net/ws_net_mgr.h"
#include "platform/base/text.h"
#include "platform/engine/display.h"
#include "tests/app/endurance/endurance_test.h"
#include "tests/support/long_run.h"
#include "tests/support/spoiled_json.h"

namespace ProjectApp {
namespace {

// Answers one sample for each type, in the order of the list. Samples relies on that order, as it
// takes the first one for the login.
template <class... Replies>
std::vector<Json> SamplesOf(MessageList<Replies...>) {
    return {SampleOf<Replies>()...};
}

// The parameter is the index of a screen in one suite and part of the seed in another. The aliases
// below give each suite its own name, so that each can have its own range.
class HostileServerTest : public EnduranceTest, public testing::WithParamInterface<int> {
protected:
    /// Leaves out one member or item at any depth, or puts an odd value there. Answers what it did.
    std::string Spoil(Json& json) {
        // Needs a count above 0, which is why the callers rule out empty objects and lists first.
        const auto pick = [this](std::size_t count) { return dice.Between(0, static_cast<int>(count) - 1); };
        if (json.IsObject() && !json.AsObject().empty() && dice.Chance(0.9)) {
            Json::Members& members = json.AsObject();
            const std::string key = members.Keys().at(pick(members.size()));
            // Goes down one level and puts the key before what the deeper call answers, so a note
            // can read "S2C_info.basic.USD = -1". Removal, the other outcome, keeps the deeper
            // levels from getting all the damage.
            if (dice.Chance(0.9)) return "." + key + Spoil(members[key]);
            members.Remove(key);
            return " without " + key;
        }
        if (json.IsArray() && !json.AsArray().empty() && dice.Chance(0.8)) {
            Json::Array& items = json.AsArray();
            if (dice.Chance(0.9)) return "[]" + Spoil(items.at(pick(items.size())));
            // The new items are copies of the first: the length is odd, while each item stays as
            // readable as before.
            items.resize(500, Json(items.front()));
            return " with 500 items";
        }
        // Most odd values make the whole reply unreadable, which reaches no handler.
        const Json::Array numbers = {0, -1, 1000, INT32_MAX, INT32_MIN};
        json = dice.Chance(0.5) ? dice.Pick(OddValues()) : json.IsNumber() ? dice.Pick(numbers) : Json();
        return " = " + json.Dump().substr(0, 30);
    }

    // Works on its own copy, so the caller can still send the whole message. The type is left
    // alone and only the data suffers.
    std::string Spoiled(Json message) {
        const std::string name = message["type"].AsString();
        Json& data = message.AsObject()["data"];
        Note(name + Spoil(data));
        return message.Dump();
    }

    /// One of each reply. The login keeps to the version and the tables that the client has.
    std::vector<Json> Samples() {
        std::vector<Json> samples = SamplesOf(AllReplies());
        Json& login = samples.front().AsObject()["data"];
        login.Set("update", nullptr);
        login.Set("game_settings_url", CommonGlobal::Instance()->LoginData()->game_settings_url.Str());
        return samples;
    }

    /// From now on about one message in three is spoiled, lost, repeated or overtaken.
    void StartTampering() {
        // The held message is shared through a pointer, so it outlasts a single call. If A is held
        // and B arrives with a roll from 2 to 5, A goes out and B is held. If C then comes with a
        // 0 or 1, B goes out, C is lost, and B may be sent yet again.
        const auto tamper = [this, earlier = Make<std::string>()](std::string_view text) {
            const int roll = dice.Between(0, 99);
            if (roll >= 35) return std::string(text);
            // Rolls from 6 to 34, 29 in a hundred, damage the message; 65 in a hundred pass it on
            // as it is.
            if (roll >= 6) return Spoiled(Json::Parse(text));
            Note(Format("an earlier message in place of {0}", Json::Parse(text)["type"].AsString()));
            return roll < 2 ? *earlier : std::exchange(*earlier, text);
        };
        Server().GetFaults().tamper = {ProcessOwner(), tamper};
    }

    /// The next good reply is taken, and the player is not stranded.
    void CheckRecovery() {
        // Must come before Settle, whose call to Reconnect keeps the tampering.
        Server().GetFaults().tamper = nullptr;
        Settle();
        Server().EditPlayer([](server::Player player) {
            // Moves the balance, so that CheckBalance would notice a client that no longer takes
            // pushes.
            player.GrantCredit(7);
            player.PushInfo({"basic"});
        });
        Settle();
        CheckBalance();
        ReturnToLobby();
        CheckNoException();
    }

    void Push(const std::string& text) {
        Server().PushText(text);
        // Gives the client two frames to deal with the message, so that an exception is found
        // right after its cause.
        StepFrames(2);
        if (dice.Chance(0.005)) Display::Get().Capture();
        CheckNoException();
    }
};

using UnaskedRepliesTest = HostileServerTest;

TEST_P(UnaskedRepliesTest, AreSurvivedWhateverTheyHold) {
    const Destination& screen = MainScreens().at(GetParam());
    StartGame(1 + GetParam());
    GoTo(screen);
    for (const Json& sample : Samples()) {
        const std::vector<Json> copies =
            SizeOfRun(0, 1) ? SpoiledCopies(sample["data"]) : std::vector<Json>();
        for (const Json& data : copies) {
            // An earlier reply may have led the game elsewhere, and the next one is meant to meet
            // this screen.
            if (!IsOpen(screen.view)) {
                ReturnToLobby();
                GoTo(screen);
            }
            const std::string text = Json(Json::Members{{"type", sample["type"]}, {"data", data}}).Dump();
            Note(text);
            Push(text);
        }
        Push(Spoiled(sample));
        // The untouched reply comes last, so each round also shows that a good one is taken after
        // the bad.
        Push(sample.Dump());
    }
    Wait(2);
    CheckOnePage();
    // The samples may have left made-up balances in the client. The lost connection makes
    // CheckBalance open the lobby again, which reloads them.
    Server().CloseConnections();
    CheckRecovery();
}

// Names each test after its view, so the views in the list must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screen, UnaskedRepliesTest,
                         testing::Range<int>(0, EnduranceTest::MainScreens().size()),
                         [](const auto& screen) { return EnduranceTest::MainScreens()[screen.param].view; });

TEST_P(HostileServerTest, SpoiledAnswersStrandNoPlayer) {
    StartGame(100 + GetParam());
    for (int round = 0; round < SizeOfRun(3, 60); ++round) {
        // Set again in each round, since CheckRecovery has removed it.
        StartTampering();
        for (int i = 0; i < 40; ++i) Act();
        CheckRecovery();
    }
}

TEST_P(HostileServerTest, SpoiledAnswersAtTheStartDoNotSpoilTheNextStart) {
    StartGame(200 + GetParam());
    for (int round = 0; round < SizeOfRun(3, 40); ++round) {
        Server().GetFaults().tamper = {ProcessOwner(), [this](std::string_view text) {
                                           return dice.Chance(0.5) ? Spoiled(Json::Parse(text))
                                                                   : std::string(text);
                                       }};
        // Not RestartApp, which demands the lobby: a start on spoiled answers need not get there.
        // The ten taps below go to whatever it has led to, and only the start after them must
        // succeed.
        App::Restart();
        Wait(3);
        Server().GetFaults().tamper = nullptr;
        for (int i = 0; i < 10; ++i) {
            TapAnything();
            Wait(0.4);
        }
        CheckNoException();
        RestartApp();
        CheckRecovery();
    }
}

TEST_P(HostileServerTest, UnaskedLoginRepliesAndRefusalsAtTheStartStrandNoPlayer) {
    StartGame(300 + GetParam());
    // Also empties the log, so that the count of shown scenes below leaves out this first start.
    CheckNoException();
    Json success = Samples().front();
    Json offer = success;
    offer.AsObject()["data"].Set("update", Json::Members{{"must", false}, {"ver", "9.0.0"}});
    const std::vector<std::string> strays = {
        success.Dump(), offer.Dump(),
        R"({"type":"S2C_reg_login","err":"RELOGIN MUST DELAY","data":{"must_delay":1}})",
        R"({"type":"S2C_reg_login","err":"MUST UPDATE","data":{"update":{"must":true,"ver":"9.0.0"}}})"};
    // In these the login has had its one reply; in the others one may be on its way.
    const auto isAnswered = [] {
        const WSNetState state = WSNetMgr::Instance()->state;
        return state == WSNetState::LoginFailed_MustDelay || state == WSNetState::NeedUpdate ||
               state == WSNetState::RequestConfiging || state == WSNetState::LoginSuccess;
    };
    const auto pushStray = [&] {
        const std::string stray = dice.Chance(0.2) ? Spoiled(success) : dice.Pick(strays);
        Note("unasked " + stray.substr(0, 60));
        Server().PushText(stray);
    };

    for (int round = 0; round < SizeOfRun(2, 40); ++round) {
        server::Faults& faults = Server().GetFaults();
        // Each of the three is refused in 6 cases of 10, for one to three times. The faults of
        // earlier rounds are gone by then, as CheckRecovery resets them through Settle.
        for (const char* request : {"C2S_reg_login", "C2S_info", "C2S_set_personal"}) {
            if (!dice.Chance(0.6)) continue;
            const int times = dice.Between(1, 3);
            Note(Format("{0} is refused {1} times", request, times));
            faults.replies.push_back({.request = request, .times = times, .error = "SERVER BUSY"});
        }
        // Then an answer that is lost, or that says nothing at all.
        for (const std::string request : {"C2S_reg_login", "C2S_info"}) {
            if (!dice.Chance(0.3)) continue;
            const bool isDropped = dice.Chance(0.5);
            // Drops the four characters of "C2S_", so C2S_info is answered by a bare S2C_info
            // without data or error.
            const std::string empty = R"({"type":"S2C_)" + request.substr(4) + R"("})";
            Note(Format("{0} is answered {1}", request, isDropped ? "never" : empty));
            faults.replies.push_back(
                {.request = request, .isDropped = isDropped, .replacement = isDropped ? "" : empty});
        }
        if (dice.Chance(0.3)) faults.mustDelay = dice.Pick(std::array{0.0, 1.5});
        if (dice.Chance(0.3)) faults.update = {{.must = false}};
        if (dice.Chance(0.3)) faults.tableVersion = Format("round{0}", round);
        Note("restart");
        App::Restart();
        Check(StepUntil([this] { return IsOpen("LoadingUI"); }), "no loading screen after a restart");

        // Waits in steps of 0.2 seconds, about 450 of them before it gives up. A lobby still open
        // from before the restart does not end the loop while the loading screen is there.
        for (double waited = 0; !IsOpen("MainUI") || IsOpen("LoadingUI"); waited += 0.2) {
            Check(waited < 90, "the game does not start");
            if (isAnswered() && dice.Chance(0.3)) pushStray();
            const bool isOffered = IsOpen("UpdataUI");
            // One of the strays does demand an update. It must not take effect, so an update view
            // without a cancel button is a failure.
            Check(!isOffered || IsVisible("UpdataUI/com_buttomStatus/btn_cancel"), "an update is demanded");
            if (isOffered && CanTap("UpdataUI/com_buttomStatus/btn_cancel") && dice.Chance(0.2)) {
                Note("decline the update");
                programs::Driver::Tap("UpdataUI/com_buttomStatus/btn_cancel");
            }
            // After a retry its spinner covers the view for a while.
            if (IsOpen("ReconnectUI") && CanTap("ReconnectUI/com_btnStatus/btn_retry") && dice.Chance(0.1)) {
                Note("retry");
                programs::Driver::Tap("ReconnectUI/com_btnStatus/btn_retry");
            }
            Wait(0.2);
        }
        for (int i = 0; i < 5; ++i) {
            if (isAnswered()) pushStray();
            Wait(0.4);
        }
        // Counts since the log was last emptied, which was before this restart, so it must stand
        // before CheckNoException. A stray login that starts the game again would make it 2.
        Check(std::ranges::count(LogEntries(), "[MainScene]ShowScene", &platform::LogEntry::message) == 1,
              "the game started more than once");
        CheckNoException();
        CheckOnePage();
        CheckRecovery();
        Check(WSNetMgr::Instance()->state == WSNetState::LoginSuccess && !IsOpen("UpdataUI"),
              "an unasked reply took the session");
    }
}

// The upper end is left out: a size of 1 gives the seed 1 alone, 8 gives 1 to 8. The tests add
// 100, 200 or 300, so no two of them share a seed.
INSTANTIATE_TEST_SUITE_P(Seed, HostileServerTest, testing::Range(1, 1 + SizeOfRun(1, 8)),
                         testing::PrintToStringParamName());

using BrokenFramesTest = HostileServerTest;

TEST_F(BrokenFramesTest, AreDroppedAndTheConnectionGoesOn) {
    StartGame(1);
    const std::string info = SampleOf<S2C_info>().Dump();
    // Nothing at all, half a message, one brace too many, endless nesting, bytes that are not
    // UTF-8, members of the wrong type, a request in place of a reply, and a number too large for
    // a double.
    for (const std::string& text :
         {std::string(), info.substr(0, info.size() / 2), info + "}", std::string(100'000, '['),
          std::string("\xff\xfe"), std::string("[]"), std::string(R"({"type":7})"),
          std::string(R"({"type":"C2S_info"})"), std::string(R"({"type":"S2C_info","err":{}})"),
          std::string(R"({"type":"S2C_info","data":1e999})")})
        Server().PushText(text);
    // Each size is sent three times, as noise, as zeros and as 0xff, which makes 30 frames.
    for (const int size : {0, 1, 3, 4, 5, 16, 17, 20, 36, 100'000}) {
        Bytes noise(size);
        for (auto& byte : noise) byte = dice.Between(0, 255);
        for (const Bytes& frame : {noise, Bytes(size, 0), Bytes(size, 0xff)}) Server().PushFrame(frame);
    }
    Wait(2);
    // An unreadable frame is logged as an exception.
    TakeExceptions();
    // The expected exceptions are taken before this, as its own check would complain of them.
    CheckRecovery();
    // One login in the whole game shows that no frame cost the client its connection; a
    // reconnection would have sent another.
    EXPECT_EQ(Requests("C2S_reg_login").size(), 1u);
}

}  // namespace
}  // namespace ProjectApp
