/*
 * Feeds text command lines to a running game and checks the JSON replies, then checks how the
 * version asset and the program's options are read. A command that must work goes through the
 * fixture's Run, which demands an ok reply; one that must be refused goes to RunCommand directly,
 * so that its error can be read. Commands act on the same game that the fixture started, so the
 * first script puts step commands between an input and the look at its effect. Refused commands
 * are also held to running no frame, which the tests see from the frame counter.
 */
#include "programs/common/commands.h"

#include <gmock/gmock.h>

#include "app/shell/messages.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/texture.h"
#include "platform/engine/time.h"
#include "tests/support/game_test.h"

using namespace platform;
using namespace programs;
using testing::AllOf;
using testing::HasSubstr;

namespace {

class CommandsTest : public GameTest {
protected:
    // A reply that is not ok is recorded as a failure together with the line and the full reply,
    // but the test goes on, since EXPECT does not end it.
    Json Run(const std::string& line) {
        const Json reply = RunCommand(Game(), line);
        EXPECT_EQ(reply["ok"], true) << line << " gave " << reply.Dump();
        return reply;
    }
};

TEST_F(CommandsTest, AScriptPlaysTheGameThroughOrdinaryTouches) {
    options.screenWidth = 360;
    options.screenHeight = 780;
    StartGame();
    // The reply is dropped on purpose. Further down entry 0 must already be the login, so whatever
    // start-up recorded has to be out of the way first.
    Run("calls");
    Run(Format("open {0}", ProjectApp::UICtrlMsg::C_OpenLoginUI));
    Run("step 0.5");
    EXPECT_THAT(Run("views")["views"].AsArray(), testing::Contains("LoginUI"));

    const Json tree = Run("tree LoginUI");
    const Json::Array& widgets = tree["widgets"].AsArray();
    const auto button = std::find_if(widgets.begin(), widgets.end(),
                                     [](const Json& w) { return w["path"] == "btn_googleLogin"; });
    ASSERT_NE(button, widgets.end());
    const Json::Array& rect = (*button)["rect"].AsArray();
    // The rect is x, y, width, height. With 100, 400, 200, 60 the press lands at 291, 430: nine
    // units inside the right edge and half way down, so the far end of the button has to react,
    // not just its middle.
    Run(Format("down {0} {1}", rect[0].AsInt() + rect[2].AsInt() - 9, rect[1].AsInt() + rect[3].AsInt() / 2));
    // Zero seconds still run at least one frame, as the usage text for step says, so the press and
    // the release fall into different frames.
    Run("step 0");
    Run("up");
    Run("step 0");
    EXPECT_EQ(Run("calls")["calls"].AsArray().at(0).Dump(), R"(["googleLogin"])");

    // The file name holds a space, so shot has to take the rest of the line as one path.
    Run("shot " + TempFolder() + "/a shot.png");
    EXPECT_EQ(Texture::FromFile(TempFolder() + "/a shot.png")->Size(), (Vec2{360, 780}));
    Run("quit");
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
}

TEST_F(CommandsTest, AFaultyCommandSaysWhatIsWrongAndRunsNoFrame) {
    StartGame();
    // Taken once the game runs and compared after both loops, so a single frame run by one of the
    // refused commands would show.
    const std::int64_t frame = Time::FrameCount();
    // Each pair is a line and a text that its error must contain. The step cases cover a missing,
    // a negative, a not-a-number and a too large argument; 1e9 seconds is far beyond the hour that
    // the usage allows.
    const std::pair<const char*, const char*> cases[] = {
        {"", "unknown command"},
        {"dance", "dance"},
        {"step", "usage: step SECONDS"},
        {"step -1", "usage"},
        {"step nan", "usage"},
        {"step 1e9", "usage: step SECONDS (run that much game time, at least one frame and at most an hour)"},
        {"views all", "usage"},
        {"down 1", "usage"},
        {"move 1 1e300", "usage"},
        {"key menu", "back|home"},
        {"ads never", "usage"},
        {"open -3", "usage"},
        {"tree NoSuchUI", "NoSuchUI"},
        {"tap WaterMaskUI/no/such", "no/such"},
        {"type hello", "focus"},
        {"callback noSuchCallback", "noSuchCallback"},
        {"callback networkStatusChanged maybe", "maybe"},
        {"shot /proc/none/shot.png", "/proc/none"},
    };
    for (const auto& [line, named] : cases) {
        const Json reply = RunCommand(Game(), line);
        // An ASSERT, because the error text read next is only there in a refusal.
        ASSERT_EQ(reply["ok"], false) << line;
        EXPECT_THAT(reply["error"].AsString(), HasSubstr(named));
    }
    // A line's echo is cut, and keeps both ends of the message.
    const std::string huge = "é" + std::string(10 << 20, 'x');
    // The long part is 10 << 20, or 10,485,760, characters, yet the whole reply must stay below
    // 400 bytes. It is tried as an unknown command, as a widget's path and as a view's name, since
    // each of them is echoed in an error.
    for (const std::string& line : {huge, "tap MainUI/" + huge, "tap " + huge + "/x"}) {
        const Json reply = RunCommand(Game(), line);
        ASSERT_EQ(reply["ok"], false);
        EXPECT_LT(reply.Dump().size(), 400u);
        EXPECT_THAT(reply["error"].AsString(), AllOf(HasSubstr("é"), HasSubstr("xxx")));
    }
    EXPECT_EQ(Time::FrameCount(), frame);
}

TEST_F(CommandsTest, ATapOnACoveredWidgetIsRefusedAndNamesWhatCoversIt) {
    StartGame();
    Run(Format("open {0}", ProjectApp::UICtrlMsg::C_OpenLoginUI));
    Run("step 0.5");
    const std::int64_t frame = Time::FrameCount();
    // Compared as text, so the order of the keys counts as well: ok first, then error.
    EXPECT_EQ(RunCommand(Game(), "tap MainUI/btn_eggs").Dump(),
              R"({"ok":false,"error":"MainUI/btn_eggs is covered by LoginUI/UIMask"})");
    EXPECT_EQ(Time::FrameCount(), frame);
    // Whatever the widget holds, or what holds it, is no cover.
    Run("tap LoginUI/btn_googleLogin/title");
    // The widget that blocked the lobby's button above takes a tap when it is the target itself.
    Run("tap LoginUI/UIMask");
}

TEST_F(CommandsTest, ATreeListsWhatIsOnScreen) {
    StartGame();
    const Rect screen{0, 0, static_cast<float>(options.screenWidth),
                      static_cast<float>(options.screenHeight)};
    std::vector<std::string> paths;
    // Held in a variable because the loop walks an array inside the reply. Before C++23, a loop
    // over part of a temporary would outlive that temporary.
    const Json tree = Run("tree MainUI");
    for (const Json& widget : tree["widgets"].AsArray()) {
        paths.push_back(widget["path"].AsString());
        const Json::Array& rect = widget["rect"].AsArray();
        const Rect box{rect[0].AsFloat(), rect[1].AsFloat(), rect[2].AsFloat(), rect[3].AsFloat()};
        // Overlapping in part is enough: a widget at x -50 that is 100 wide still shows 50 units.
        EXPECT_FALSE(box.Intersection(screen).IsEmpty()) << paths.back();
    }
    // Without this an empty list would pass, as the loop would have checked nothing.
    EXPECT_THAT(paths, AllOf(testing::Contains("btn_eggs"), testing::Contains("list_main/0")));
}

using GameProgramTest = EngineTest;

TEST_F(GameProgramTest, ReadsTheAppInfoFileAsTheFrameworkDoes) {
    // A null version marks a file that start-up must refuse. The files differ just in AppVersion:
    // left out or given as text, the game starts; as an explicit JSON null, it throws.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"ChannelType":2,"IsRelease":true,"BundleVersionCode":3})", ""},
        {R"({"ChannelType":2,"IsRelease":true,"BundleVersionCode":3,"AppVersion":"2.1.0"})", "2.1.0"},
        {R"({"ChannelType":2,"IsRelease":true,"BundleVersionCode":3,"AppVersion":null})", nullptr},
    };
    for (const auto& [file, version] : cases) {
        // Each case gets a fresh engine, and its file is written before the game is made, because
        // making the game is what reads it.
        RestartEngine();
        WriteAsset("Preset/VersionMgr/AppInfo.json", file);
        const auto start = [&] {
            Make<Game>(GameOptions{.serverUrl = "ws://127.0.0.1:9", .dataFolder = TempFolder() + "/data"});
        };
        if (!version) {
            // The matcher calls the closure itself, so start is handed over uncalled here, unlike
            // in the check below.
            EXPECT_THAT(start,
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr("Preset/VersionMgr/AppInfo")))
                << file;
            continue;
        }
        EXPECT_NO_THROW(start()) << file;
        EXPECT_EQ(Device::Facts().appVersion, version) << file;
    }
}

TEST(GameOptionsTest, ReadsOptionsAndRefusesFaultyOnes) {
    // Puts the program's name and a data folder in front, so that a case lists just the options it
    // is about.
    const auto parse = [](std::vector<const char*> args, bool isDriven) {
        args.insert(args.begin(), {"pelmora", "--data-dir", "folder"});
        return ParseGameOptions(static_cast<int>(args.size()), args.data(), isDriven);
    };
    // std::get throws when the parse gave an ExitStatus instead, which fails the test.
    const auto options = std::get<GameOptions>(
        parse({"--size", "1080x2340", "--seed", "0", "--server", "ws://host:1/"}, true));
    EXPECT_EQ(options.screenHeight, 2340);
    EXPECT_EQ(options.seed, 0);
    EXPECT_EQ(options.serverUrl, "ws://host:1/");

    // The last entry is well formed: a seed passed above with isDriven true, and is refused here
    // because the loop passes false.
    const std::vector<const char*> faulty[] = {{"--size", "720"},
                                               {"--size", "0x0"},
                                               {"--size", "99999x720"},
                                               {"--server", "http://host"},
                                               {"--server", "ws://host:99999"},
                                               {"--seed", "1"}};
    for (const auto& args : faulty) EXPECT_NE(std::get<ExitStatus>(parse(args, false)).code, 0) << args[1];
}

}  // namespace
