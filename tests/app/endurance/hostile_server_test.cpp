#include "app/protocol/message_lists.h"
#include "app/shell/common/common_global.h"
#include "framework/core/app/app.h"
#include "platform/base/text.h"
#include "platform/engine/display.h"
#include "tests/app/endurance/endurance_test.h"
#include "tests/support/long_run.h"
#include "tests/support/spoiled_json.h"

namespace ProjectApp {
namespace {

template <class... Replies>
std::vector<Json> SamplesOf(MessageList<Replies...>) {
    return {SampleOf<Replies>()...};
}

class HostileServerTest : public EnduranceTest, public testing::WithParamInterface<int> {
protected:
    /// Leaves out one member or item at any depth, or puts an odd value there. Answers what it did.
    std::string Spoil(Json& json) {
        const auto pick = [this](std::size_t count) { return dice.Between(0, static_cast<int>(count) - 1); };
        if (json.IsObject() && !json.AsObject().empty() && dice.Chance(0.9)) {
            Json::Members& members = json.AsObject();
            const std::string key = members.Keys().at(pick(members.size()));
            if (dice.Chance(0.9)) return "." + key + Spoil(members[key]);
            members.Remove(key);
            return " without " + key;
        }
        if (json.IsArray() && !json.AsArray().empty() && dice.Chance(0.8)) {
            Json::Array& items = json.AsArray();
            if (dice.Chance(0.9)) return "[]" + Spoil(items.at(pick(items.size())));
            items.resize(500, Json(items.front()));
            return " with 500 items";
        }
        // Most odd values make the whole reply unreadable, which reaches no handler.
        const Json::Array numbers = {0, -1, 1000, INT32_MAX, INT32_MIN};
        json = dice.Chance(0.5) ? dice.Pick(OddValues()) : json.IsNumber() ? dice.Pick(numbers) : Json();
        return " = " + json.Dump().substr(0, 30);
    }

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
        const auto tamper = [this, earlier = Make<std::string>()](std::string_view text) {
            const int roll = dice.Between(0, 99);
            if (roll >= 35) return std::string(text);
            if (roll >= 6) return Spoiled(Json::Parse(text));
            Note(Format("an earlier message in place of {0}", Json::Parse(text)["type"].AsString()));
            return roll < 2 ? *earlier : std::exchange(*earlier, text);
        };
        Server().GetFaults().tamper = {ProcessOwner(), tamper};
    }

    /// The next good reply is taken, and the player is not stranded.
    void CheckRecovery() {
        Server().GetFaults().tamper = nullptr;
        Settle();
        Server().EditPlayer([](server::Player player) {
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
            if (!IsOpen(screen.view)) {
                ReturnToLobby();
                GoTo(screen);
            }
            const std::string text = Json(Json::Members{{"type", sample["type"]}, {"data", data}}).Dump();
            Note(text);
            Push(text);
        }
        Push(Spoiled(sample));
        Push(sample.Dump());
    }
    Wait(2);
    CheckOnePage();
    Server().CloseConnections();
    CheckRecovery();
}

INSTANTIATE_TEST_SUITE_P(Screen, UnaskedRepliesTest,
                         testing::Range<int>(0, EnduranceTest::MainScreens().size()),
                         [](const auto& screen) { return EnduranceTest::MainScreens()[screen.param].view; });

TEST_P(HostileServerTest, SpoiledAnswersStrandNoPlayer) {
    StartGame(100 + GetParam());
    for (int round = 0; round < SizeOfRun(3, 60); ++round) {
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

INSTANTIATE_TEST_SUITE_P(Seed, HostileServerTest, testing::Range(1, 1 + SizeOfRun(1, 8)),
                         testing::PrintToStringParamName());

using BrokenFramesTest = HostileServerTest;

TEST_F(BrokenFramesTest, AreDroppedAndTheConnectionGoesOn) {
    StartGame(1);
    const std::string info = SampleOf<S2C_info>().Dump();
    for (const std::string& text :
         {std::string(), info.substr(0, info.size() / 2), info + "}", std::string(100'000, '['),
          std::string("\xff\xfe"), std::string("[]"), std::string(R"({"type":7})"),
          std::string(R"({"type":"C2S_info"})"), std::string(R"({"type":"S2C_info","err":{}})"),
          std::string(R"({"type":"S2C_info","data":1e999})")})
        Server().PushText(text);
    for (const int size : {0, 1, 3, 4, 5, 16, 17, 20, 36, 100'000}) {
        Bytes noise(size);
        for (auto& byte : noise) byte = dice.Between(0, 255);
        for (const Bytes& frame : {noise, Bytes(size, 0), Bytes(size, 0xff)}) Server().PushFrame(frame);
    }
    Wait(2);
    // An unreadable frame is logged as an exception.
    TakeExceptions();
    CheckRecovery();
    EXPECT_EQ(Requests("C2S_reg_login").size(), 1u);
}

}  // namespace
}  // namespace ProjectApp
