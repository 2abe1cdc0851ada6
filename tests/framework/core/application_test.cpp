/*
 * Runs a miniature application through launch, restart, quit, focus changes and configuration
 * loading, and compares the order of events. Launch installs a function that creates
 * SmallApplication, whose Enable registers the managers, the scene and the controller and then
 * enters the game. The finished scene switch dispatches PopupOpen, the controller opens the view,
 * and each stage adds a note to the process-wide Journal. Tests read the notes through Events,
 * which also empties the journal, so each check sees only what happened since the last one.
 */
#include <gmock/gmock.h>

#include "framework/content/config/config_mgr.h"
#include "framework/content/resources/res_mgr.h"
#include "framework/content/scenes/scene_mgr.h"
#include "framework/content/update/version_mgr.h"
#include "framework/core/app/app.h"
#include "framework/core/app/app_const.h"
#include "framework/core/app/engine_launcher.h"
#include "framework/core/app/f_application.h"
#include "framework/core/app/game_mgr.h"
#include "framework/core/diagnostics/assist_debug_mgr.h"
#include "framework/core/dispatch/dispatcher_mgr.h"
#include "framework/core/dispatch/main_thread_dispatcher.h"
#include "framework/core/log/log_mgr.h"
#include "framework/core/managers/global_mgr.h"
#include "framework/core/modules/base_ctrl.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/tables/base_vo_model.h"
#include "framework/core/time/timer_mgr.h"
#include "framework/net/aes_encrypt_util.h"
#include "framework/net/base64_encode_util.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/ui/camera_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "framework/ui/world_space_mgr.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/scene.h"
#include "tests/framework/core/trace.h"
#include "tests/support/engine_test.h"

namespace Astrolith {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A whole application in miniature: one manager, one scene and one view with its controller.

constexpr std::uint32_t PopupOpen = 1;
constexpr std::uint32_t PopupClose = 2;

// Lives outside the application's own objects, so notes from before and after a restart end up in
// one sequence.
struct Journal : ProcessWide<Journal> {
    const Ref<Trace> trace = Make<Trace>();
};

void Note(std::string event) {
    Journal::Get().trace->Add(std::move(event));
}

// Its mask and closing animation make it outlast the call to Close, which the first test depends
// on.
class PopupUI : public BaseUI {
public:
    using BaseUI::BaseUI;

private:
    void SetUIInfo(UIInfo& info) override {
        info = {.packageName = "A000_common",
                .assetName = "popup",
                .layerType = UILayerType::Top,
                .isNeedUIMask = true,
                .isNeedUIAnimation = true};
    }
    void OnOpen(const Arg&) override { Note("view opened"); }
    void OnClose() override { Note("view closed"); }
};

class PopupUICtrl : public BaseUICtrl {
    void AddListener() override {
        // Views are opened and closed by messages alone, so the tests and the scene need no
        // reference to the controller.
        Listen(uiCtrlDispatcher, PopupOpen, &PopupUICtrl::OpenUI);
        Listen(uiCtrlDispatcher, PopupClose, &PopupUICtrl::CloseUI);
        Listen(AppDispatcher::Instance(), AppMsg::App_Quit, [] { Note("quit message"); });
    }
    void OpenUI(const Arg& args) override { (view_ = Make<PopupUI>(this))->Open(args); }
    // Empties view_ before closing, so the controller no longer keeps the view alive and it can go
    // once its animation ends.
    void CloseUI(const Arg&) override { std::exchange(view_, nullptr)->Close(); }
    void OnDispose() override { Note("controller disposed"); }

    Ref<PopupUI> view_;
};

class PopupScene : public BaseScene {
    int SceneIdx() const override { return 0; }
    int PreLoadId() const override { return 0; }
    Ref<AssetLoader> GetLoader() override { return nullptr; }
    // This is what opens the popup after launch and again after a restart, without any test asking
    // for it.
    void OnSwitchSceneComplete(const Arg&) override { UICtrlDispatcher::Instance()->Dispatch(PopupOpen); }
};

// Its notes stand for the life cycle of all managers: init, start up and disposal.
class LastMgr : public BaseMgr<LastMgr> {
    void Init() override { Note("init"); }
    void StartUp() override { Note("start up"); }
    void Dispose() override {
        BaseMgr::Dispose();
        Note("manager disposed");
    }
};

template <class... Managers>
void RegisterManagers() {
    (GlobalMgr::Instance()->AddMgr(Managers::Instance()), ...);
}

class SmallApplication : public FApplication {
    void Enable() override {
        FApplication::Enable();
        // LastMgr is listed twice on purpose: the tests expect a single "init", "start up" and
        // "manager disposed" from it, so repeated registration must have no effect.
        RegisterManagers<AssistDebugMgr, CameraMgr, ConfigMgr, DispatcherMgr, GameMgr, LogMgr, ModuleMgr,
                         ResMgr, SceneMgr, VersionMgr, WSNetMgr, SceneSwitchMgr, TimerMgr, UIMgr,
                         WorldSpaceMgr, LastMgr, LastMgr>();
        // The scene and the controller have to be known before the game is entered below, since
        // the scene switch leads to the message that the controller listens for.
        SceneMgr::Instance()->AddScene(Make<PopupScene>());
        ModuleMgr::Instance()->AddUICtrl("PopupUICtrl", Make<PopupUICtrl>());
        GlobalMgr::Instance()->StartUp();
        AppConst::AfterInit();
        // Enable also runs after a restart, and IsRestart then picks the shorter way into the
        // game.
        IsRestart ? GameMgr::Instance()->EnterMain() : GameMgr::Instance()->InitialMain();
    }
};

class Application : public EngineTest {
protected:
    void Launch() {
        // The function must be set before the launcher component exists, because adding that
        // component already calls it: one test checks application right after Launch, without a
        // step.
        EngineLauncher::SetEnterAppMainFunc(
            {ProcessOwner(), [this] {
                 application =
                     SceneObject::Create(AppObjConst::ApplicationGoName)->AddComponent<SmallApplication>();
                 App::InitApplication(application);
             }});
        SceneObject::Create(AppObjConst::LauncherGoName)->AddComponent<EngineLauncher>();
    }

    static std::vector<std::string> Events() { return Journal::Get().trace->Take(); }

    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& root : Scene::Get().Roots()) names.push_back(root->name);
        return names;
    }

    Ref<FApplication> application;
};

TEST_F(Application, StartsShowsViewsRestartsAndQuits) {
    Launch();
    Step(1);
    EXPECT_THAT(Events(), ElementsAre("init", "start up", "view opened"));
    EXPECT_EQ(AppObjConst::Get().EngineSingletonGo->Find("[Manager]/UIMgr"), UIMgr::Instance()->Owner());
    // Remembered to show later that a restart brings back the same root objects, with none missing
    // and none left over.
    const std::vector<std::string> roots = RootNames();

    const Weak<BaseUI> closedView = UIMgr::Instance()->GetDynamicUI("PopupUI");
    UICtrlDispatcher::Instance()->Dispatch(PopupClose);
    UICtrlDispatcher::Instance()->Dispatch(PopupOpen);
    // Closing and reopening happen without a step between them, so the old view is still alive
    // beside the new one.
    EXPECT_TRUE(closedView) << "it lives until its animation ends";
    Step(1);
    EXPECT_FALSE(closedView);
    EXPECT_THAT(Events(), ElementsAre("view closed", "view opened"));

    // Weak references let the test see that the restart really destroys these objects. The stray
    // one belongs to no manager, so it shows that loose scene objects go as well.
    const std::vector<Weak<Object>> doomed = {UIMgr::Instance()->GetDynamicUI("PopupUI"), UIMgr::Instance(),
                                              ModuleMgr::Instance(), GlobalMgr::Instance(),
                                              SceneObject::Create("stray")};
    // A strong reference keeps the old object's address in use, so the equality below cannot come
    // from a new object at the same place.
    const Ref<EngineEventSystem> eventSystem = EngineEventSystem::Instance();
    GameMgr::Instance()->RestartGame();
    // A second request before the next step must not cause a second restart, hence the count of 1
    // below.
    GameMgr::Instance()->RestartGame();
    Step(1);
    // Controllers go before their views and the managers last, and only then does the new round
    // begin. The quit message is missing here, as a restart is not a quit.
    EXPECT_THAT(Events(), ElementsAre("controller disposed", "view closed", "manager disposed", "init",
                                      "start up", "view opened"));
    EXPECT_THAT(doomed, testing::Each(testing::IsFalse()));
    EXPECT_THAT(RootNames(), testing::UnorderedElementsAreArray(roots));
    EXPECT_EQ(EngineEventSystem::Instance(), eventSystem);
    EXPECT_EQ(application->RestartCount, 1);

    GameMgr::Instance()->QuitGame();
    ASSERT_TRUE(Engine::Get().IsQuitRequested());
    // QuitGame only files a request, so the test carries out the shutdown itself.
    Engine::Get().Quit();
    EXPECT_THAT(Events(),
                ElementsAre("quit message", "controller disposed", "view closed", "manager disposed"));
    EXPECT_TRUE(FApplication::IsAppQuit());
    EXPECT_FALSE(UIMgr::Instance());
    EXPECT_THAT(RootNames(), IsEmpty());
    // A whole life with restart and quit must log no warning or error.
    for (const LogEntry& entry : LogEntries()) EXPECT_EQ(entry.kind, LogKind::Log) << entry.message;
}

TEST_F(Application, LeavingIsAnnouncedAtOnceAndComingBackInTheNextFrame) {
    Launch();
    const Ref<Trace> trace = Make<Trace>();
    const Ref<AppDispatcher> app = AppDispatcher::Instance();
    app->AddListener(AppMsg::App_Focus_False, trace->Note<const Arg&>("focus lost"));
    app->AddListener(AppMsg::App_Pause_True, trace->Note<const Arg&>("paused"));
    app->AddListener(AppMsg::KeyCode_Escape, trace->Note<const Arg&>("back"));
    MainThreadDispatcher::Instance()->AddListener(MainThreadMsg::App_Focus_True,
                                                  trace->Note<const Arg&>("focus"));
    MainThreadDispatcher::Instance()->AddListener(MainThreadMsg::App_Pause_False,
                                                  trace->Note<const Arg&>("resumed"));

    // Leaves and returns within one frame. The flag follows at once both times, while the messages
    // differ in their timing.
    for (const bool isAway : {true, false}) {
        Engine::Get().SetFocus(!isAway);
        Engine::Get().SetPaused(isAway);
        EXPECT_EQ(application->IsAppPause, isAway);
    }
    // No frame has passed yet, so only the two messages about leaving may be here. Those about
    // returning go through the main thread dispatcher and need the step below.
    EXPECT_THAT(trace->Take(), ElementsAre("focus lost", "paused"));
    Step();
    EXPECT_THAT(trace->Take(), ElementsAre("focus", "resumed"));

    for (const RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::iOS}) {
        Device::Facts().platform = platform;
        Input::Get().Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Back});
        StepFrames(2);
    }
    // The key is pressed once on each platform but noted once, so one of the two ignores it.
    EXPECT_THAT(trace->Take(), ElementsAre("back"));
}

TEST_F(Application, LaunchesOnlyWithASoundAppInfoFile) {
    // In turn: a missing channel type, a number for a boolean, a number for a name, null for
    // either name, and an array instead of an object. The last file shows that both names may be
    // left out, though not null. Being last, it leaves application unset for all the refused ones.
    const std::pair<const char*, bool> cases[] = {
        {R"({"IsRelease":true,"BundleVersionCode":3})", false},
        {R"({"ChannelType":2,"IsRelease":1,"BundleVersionCode":3})", false},
        {R"({"ChannelType":2,"IsRelease":true,"BundleVersionCode":3,"AppName":5})", false},
        {R"({"ChannelType":2,"IsRelease":true,"BundleVersionCode":3,"ChannelName":null})", false},
        {R"({"ChannelType":2,"IsRelease":true,"BundleVersionCode":3,"AppName":null})", false},
        {"[]", false},
        {R"({"ChannelType":2,"IsRelease":true,"BundleVersionCode":3})", true},
    };
    for (const auto& [file, launches] : cases) {
        // Each file needs a fresh engine, and the settings and assets below are written again for
        // it.
        RestartEngine();
        LauncherConst::Get().IsShowLogViewer = false;
        WriteAsset("Preset/EngineEventSystem/EngineEventSystem.json", "{}");
        WriteAsset("Preset/VersionMgr/AppInfo.json", file);
        Launch();
        EXPECT_EQ(static_cast<bool>(application), launches) << file;
        EXPECT_EQ(TakeExceptions().empty(), launches) << file;
    }
    EXPECT_EQ(AppConst::Get().ChannelType, ChannelType::NetRelease);
    // The accepted file has no such field, so the value stays empty and does not count as an
    // error.
    EXPECT_EQ(AppInfoConst::Get().AppVersion, "");
}

struct PrizeVO : BaseVO {
    int coins = 0;
    RECORD_FIELDS_WITH_BASE(PrizeVO, BaseVO, coins)

    std::string VOName() const override { return "Prize"; }
};

class PrizeVOModel : public BaseVOModel<PrizeVOModel, PrizeVO> {
    std::string VOName() const override { return "Prize"; }
    std::string DescName() const override { return "Prizes"; }
    // Turns on the lookup by the text key, next to those by id and position.
    bool HasKeyIndex() const override { return true; }
};

TEST_F(Application, ATableIndexesItsRowsByPositionIdAndKey) {
    const std::string key(16, 'k');
    // One 16-byte text serves as key and initialization vector, as AES takes 16 bytes for both.
    // The file below must be encrypted with the same pair.
    AppProjectInfo::Get().AESKey = AppProjectInfo::Get().AESIVector = key;
    // Has to match the name of the file written below, "1.bytes".
    AppConst::Get().ConfigInternalVersion = "1";
    const std::string tables = R"({"Prize":[{"id":5,"key":"a"},{"id":7,"coins":70},{"id":5,"key":"c"}]})";
    WriteAsset("Data/Config/1.bytes",
               Base64EncodeUtil::Base64EncodeString(AESEncryptUtil::Encrypt(tables, key, key)));

    const Ref<PrizeVOModel> prizes = PrizeVOModel::Instance();
    // Before parsing, a lookup finds nothing and does not fail.
    EXPECT_FALSE(prizes->GetVO(5));
    AppDispatcher::Instance()->AddListener(AppMsg::System_ConfigInitComplete, [] { Note("complete"); });
    ConfigMgr::Instance()->AddConfigVOModel("Prize", prizes);
    ConfigMgr::Instance()->ParseAllConfig();

    EXPECT_THAT(Events(), ElementsAre("complete"));
    // Rows 0 and 2 share id 5, and the later one wins. Row 0 can still be reached by its key "a",
    // as the next line shows.
    EXPECT_EQ(prizes->GetVO(5)->index, 2);
    EXPECT_EQ(prizes->GetVO("a")->index, 0);
    EXPECT_EQ(prizes->GetVOByIndex(1)->coins, 70);
    // Row 1 has no key and must not be found under an empty one.
    EXPECT_FALSE(prizes->GetVO(""));
    EXPECT_FALSE(prizes->GetVOByIndex(-1));
    // Three rows have the positions 0 to 2, so 3 is the first one past the end.
    EXPECT_FALSE(prizes->GetVOByIndex(3));

    ConfigMgr::Instance()->Dispose();
    // Disposing drops the shared instance, so asking again creates another. The reference held
    // here keeps the old model alive, but its rows are gone.
    EXPECT_NE(PrizeVOModel::Instance(), prizes);
    EXPECT_THAT(prizes->GetList(), IsEmpty());
}

}  // namespace
}  // namespace Astrolith
