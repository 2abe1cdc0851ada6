/*
 * Exercises the life of views under their manager: opening, animating, closing, reopening,
 * failing, going back between pages and preparing ahead. The hooks of a test view add words to a
 * shared journal, as do listeners for application events, so a test can compare the exact order. A
 * view can also run a reaction inside a chosen hook, which is how closing or throwing halfway is
 * provoked. Masks, layers and world touches are checked on the stage and the camera.
 */
#include "framework/ui/ui_mgr.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "framework/core/app/engine_launcher.h"
#include "framework/core/modules/base_ctrl.h"
#include "framework/core/scene/event_util.h"
#include "framework/ui/camera_mgr.h"
#include "framework/ui/screen_const.h"
#include "framework/ui/world/pointer_listeners.h"
#include "platform/engine/engine.h"
#include "platform/engine/hit_finder.h"
#include "platform/engine/raster/pixel_cache.h"
#include "platform/engine/texture.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/package.h"
#include "platform/toolkit/shape.h"
#include "platform/toolkit/stage.h"
#include "tests/support/engine_test.h"

namespace Astrolith {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

constexpr std::uint32_t kPing = 1;

/// Notes every hook, and runs `reaction` in the one named `trigger`.
class NotingUI : public BaseUI {
public:
    NotingUI(Weak<BaseUICtrl> controller, UIInfo settings, Journal* journal)
        : BaseUI(std::move(controller)), settings_(std::move(settings)), journal_(journal) {}

    std::string trigger;
    std::function<void()> reaction = [this] { Close(); };

private:
    // The hook is journalled before the reaction runs, so one that closes the view or throws still
    // leaves its own entry ahead of what follows.
    void Note(const std::string& hook) {
        journal_->push_back(hook);
        if (hook == trigger) reaction();
    }

    // Runs before Open, so a test may still change uiInfo on a created view. The package becomes
    // Test whatever the settings say; the asset defaults to page.
    void SetUIInfo(UIInfo& info) override {
        info = settings_;
        info.packageName = "Test";
        if (info.assetName.empty()) info.assetName = "page";
    }
    void OnBind() override { Note("bind"); }
    void OnOpenBefore(const Arg&) override { Note("before"); }
    // Notes first and listens after, so a reaction in this hook closes the view before it listens;
    // the ping must stay unheard even then.
    void AddListener() override {
        Note("listen");
        Listen(modelDispatcher, kPing, [this] { Note("ping"); });
    }
    void OnOpen(const Arg&) override {
        Note("open");
        baseUI->SetVisible(true);
    }
    void OnOpenUIAnimEnd() override { Note("grown"); }
    void Update() override { Note("tick"); }
    void OnHide() override { Note("hide"); }
    void OnDisplay(const Arg&) override { Note("display"); }
    void OnClose() override { Note("close"); }
    void OnCloseUIAnimEnd() override { Note("shrunk"); }
    void OnDestroy() override { Note("destroy"); }

    UIInfo settings_;
    Journal* journal_;
};

// Lets go of its handle before closing the view. The exchanged reference lives to the end of the
// statement, so Close runs on a live object; after that the view has to be kept alive elsewhere
// while it shrinks.
struct DroppingCtrl : BaseUICtrl {
    void OpenUI(const Arg& args) override { view->Open(args); }
    void CloseUI(const Arg&) override { std::exchange(view, nullptr)->Close(); }

    Ref<BaseUI> view;
};

class UIMgrTest : public EngineTest {
protected:
    // The page holds a card at (100, 200) with three shapes in a row, whose positions the lifting
    // test relies on.
    UIMgrTest() {
        WriteAsset("UI/Test/package.xml", R"(<package id="testtest">
            <component name="page" size="720 1280">
              <use name="card" src="card" box="100 200 300 300"/>
            </component>
            <component name="other" size="720 1280"/>
            <component name="card" size="300 300">
              <shape name="a" index="0" box="10 10 50 50"/>
              <shape name="b" index="1" box="70 10 50 50"/>
              <shape name="c" index="2" box="130 10 50 50"/>
            </component></package>)");
        CameraMgr::Instance()->Init();
        ui->Init();
    }

    Ref<NotingUI> Create(const UIInfo& settings = {}) {
        return Make<NotingUI>(controller, settings, &journal);
    }
    Ref<NotingUI> Open(const UIInfo& settings = {}) {
        const auto view = Create(settings);
        view->Open();
        return view;
    }
    void NoteEvent(AppMsg message, const std::string& line) {
        AppDispatcher::Instance()->AddListener(message,
                                               {controller, [this, line] { journal.push_back(line); }});
    }
    // Empties the journal as it reads it, so the next comparison sees only what came later.
    Journal Take() { return std::exchange(journal, {}); }
    static int ViewsIn(const char* layer) { return Stage::Get().Root()->Child<Panel>(layer)->ChildCount(); }
    static bool WorldTakesTouches() {
        return EventUtil::Get2DRaycaster(CameraMgr::Instance()->mainCamera)->Enabled();
    }

    Ref<UIMgr> ui = UIMgr::Instance();
    Ref<DroppingCtrl> controller = Make<DroppingCtrl>();
    Journal journal;
};

TEST_F(UIMgrTest, AViewOutlivesItsControllersHandleUntilItHasShrunk) {
    NoteEvent(AppMsg::UIEvent_UIOpen, "(opened)");
    NoteEvent(AppMsg::UIEvent_UIClose, "(closed)");
    controller->view = Open({.layerType = UILayerType::Top,
                             .isNeedUIMask = true,
                             .isNeedUIMaskCloseEvent = true,
                             .isNeedUIAnimation = true});
    const Weak<BaseUI> view = controller->view;
    EXPECT_EQ(ui->GetDynamicUI("NotingUI"), view.Lock());
    Step(0.4);
    ModelDispatcher::Instance()->Dispatch(kPing);
    EXPECT_THAT(Take(), ElementsAre("bind", "before", "listen", "open", "(opened)", "grown", "ping"));

    // Outside the card, so the press reaches the mask, which closes through the controller and
    // thereby drops its handle.
    PointerDown({700, 1200});
    PointerUp();
    // A closing view hears no more pings and no longer counts as existing, though it isn't marked
    // closed until it has shrunk.
    ModelDispatcher::Instance()->Dispatch(kPing);
    Step(0.2);
    EXPECT_THAT(Take(), ElementsAre("close"));
    EXPECT_FALSE(ui->IsExistUI("NotingUI"));
    EXPECT_FALSE(view->isClose);

    Step(0.2);
    EXPECT_THAT(Take(), ElementsAre("shrunk", "destroy", "(closed)"));
    EXPECT_FALSE(view);
    EXPECT_EQ(ViewsIn("Top"), 0);
}

TEST_F(UIMgrTest, AViewThatClosesWhileItOpensLeavesNothingBehind) {
    // Each list stops at the hook that closed the view and goes on with the closing hooks. No
    // later opening hook may run, nor a grown, tick or ping.
    const std::pair<const char*, Journal> cases[] = {
        {"bind", {"bind", "close", "shrunk", "destroy"}},
        {"before", {"bind", "before", "close", "shrunk", "destroy"}},
        {"listen", {"bind", "before", "listen", "close", "shrunk", "destroy"}},
        {"open", {"bind", "before", "listen", "open", "close", "shrunk", "destroy"}},
    };
    for (const auto& [trigger, expected] : cases) {
        const auto view = Create({.isTickUpdate = true,
                                  .isClosetWorldRaycast = true,
                                  .isNeedUIMask = true,
                                  .isNeedUIAnimation = true});
        view->trigger = trigger;
        view->Open();
        ModelDispatcher::Instance()->Dispatch(kPing);
        Step(1);
        EXPECT_EQ(Take(), expected);
        EXPECT_TRUE(view->isClose);
    }
    EXPECT_EQ(ViewsIn("Normal"), 0);
    EXPECT_FALSE(ui->GetNowBaseUI());
    // One blocking view must still be enough after four aborted ones, so closing may not release a
    // block twice or one never taken.
    Open({.isClosetWorldRaycast = true});
    EXPECT_FALSE(WorldTakesTouches());
}

TEST_F(UIMgrTest, ClosingEndsTheOpenAnimationAndReopeningEndsTheCloseAnimation) {
    const auto view = Open({.isNeedUIAnimation = true});
    Step(0.2);
    Take();
    view->Close();
    Step(0.2);
    // Reopened in mid-shrink: the old life must end first, with shrunk and destroy, before bind
    // starts the new one. The second Open changes nothing, and no grown comes from the first
    // opening.
    view->Open();
    view->Open();
    Step(1);
    EXPECT_THAT(Take(),
                ElementsAre("close", "shrunk", "destroy", "bind", "before", "listen", "open", "grown"));
    EXPECT_EQ(ViewsIn("Normal"), 1);
}

TEST_F(UIMgrTest, AHookThatThrowsDoesNotLeaveTheViewStuck) {
    NoteEvent(AppMsg::UIEvent_UIClose, "(closed)");
    for (const char* trigger : {"open", "close", "shrunk", "destroy"}) {
        const auto view = Create({.isNeedUIMask = true, .isNeedUIAnimation = true});
        view->trigger = trigger;
        view->reaction = [] { throw std::runtime_error("no record"); };
        // Just Open is guarded. What the close hook throws arises in the plain Close below, so it
        // has to be caught and recorded within that call. Whichever hook fails, the layer must be
        // emptied and the closed event sent last.
        Guarded("test", [&] { view->Open(); });
        view->Close();
        Step(1);
        EXPECT_EQ(TakeExceptions().size(), 1u);
        EXPECT_EQ(ViewsIn("Normal"), 0) << trigger;
        EXPECT_EQ(Take().back(), "(closed)") << trigger;
    }
}

TEST_F(UIMgrTest, AViewWhoseOpeningThrowsIsClosedAndCanOpenAgain) {
    NoteEvent(AppMsg::UIEvent_UIOpen, "(opened)");
    NoteEvent(AppMsg::UIEvent_UIClose, "(closed)");
    // No (opened) appears in these lists: a view that fails to open announces only its end.
    const std::pair<const char*, Journal> cases[] = {
        {"bind", {"bind", "close", "shrunk", "destroy", "(closed)"}},
        {"before", {"bind", "before", "close", "shrunk", "destroy", "(closed)"}},
        {"open", {"bind", "before", "listen", "open", "close", "shrunk", "destroy", "(closed)"}},
    };
    for (const auto& [trigger, expected] : cases) {
        const auto view = Create({.isTickUpdate = true, .isNeedUIMask = true, .isNeedUIAnimation = true});
        view->trigger = trigger;
        view->reaction = [] { throw std::runtime_error("no record"); };
        Guarded("test", [&] { view->Open(); });
        ModelDispatcher::Instance()->Dispatch(kPing);
        Step(1);
        EXPECT_EQ(Take(), expected) << trigger;
        EXPECT_EQ(TakeExceptions().size(), 1u) << trigger;
        EXPECT_TRUE(Logged("[UIMgr]NotingUI Closed As It Failed To Open")) << trigger;
        EXPECT_TRUE(view->isClose) << trigger;
        EXPECT_EQ(ui->GetExistDynamicUICount(), 0) << trigger;
        EXPECT_EQ(ViewsIn("Normal"), 0) << trigger;
        EXPECT_FALSE(ui->GetNowBaseUI()) << trigger;

        // An empty trigger matches no hook, so the same object now opens undisturbed, starting
        // again from bind.
        view->trigger.clear();
        view->Open();
        EXPECT_THAT(Take(), ElementsAre("bind", "before", "listen", "open", "(opened)")) << trigger;
        view->Close();
        Step(1);
        Take();
    }
}

TEST_F(UIMgrTest, ATickMayCloseEveryView) {
    Open({.isTickUpdate = true});
    const auto newest = Open({.isTickUpdate = true});
    newest->trigger = "tick";
    // Closing everything from within a tick takes away views that are still waiting for theirs.
    // The newest ticks first, and the older one is closed before its turn, so a single tick is
    // noted over two frames.
    newest->reaction = [&] { ui->CloseAllUI(); };
    Take();
    StepFrames(2);
    EXPECT_THAT(Take(), ElementsAre("tick", "close", "destroy", "close", "destroy"));
}

TEST_F(UIMgrTest, AViewThatCannotBeBuiltIsRefused) {
    // Four views are refused in turn: no name, an unknown package, an unknown component and no
    // layer. Not even bind may run, so the journal stays empty.
    const auto nameless = Create();
    nameless->uiName.clear();
    nameless->Open();
    EXPECT_TRUE(Logged("[UIMgr]Create NotingUI Test/page UI Name Is Null"));
    const auto packageless = Create();
    packageless->uiInfo.packageName = "Absent";
    packageless->Open();
    Open({.assetName = "absent"});
    Open({.layerType = UILayerType::None});
    EXPECT_EQ(ui->GetExistDynamicUICount(), 0);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(UIMgrTest, OnlyAnOpenViewIsHiddenShownOrMoved) {
    const auto view = Open();
    Take();
    view->Hide();
    EXPECT_FALSE(view->baseUI->IsVisible());
    view->Display();
    ui->SetUILayer(view, UILayerType::Animation);
    EXPECT_EQ(ViewsIn("Animation"), 1);

    // After Close the same calls must do nothing: no second hide or display is noted, and the
    // layer stays empty.
    view->Close();
    view->Hide();
    view->Display();
    ui->SetUILayerToTop(view, UILayerType::Animation);
    EXPECT_THAT(Take(), ElementsAre("hide", "display", "close", "destroy"));
    EXPECT_EQ(ViewsIn("Animation"), 0);
}

TEST_F(UIMgrTest, MasksAreReusedWithoutTheirFormerHandlers) {
    const auto first = Open({.isNeedUIMask = true, .isNeedUIMaskCloseEvent = true});
    const Ref<Shape> mask = first->uiMask;
    first->Close();
    // The new view gets the same mask as its first child. A handler left from the former view
    // could close this one, which asked for no closing by mask.
    EXPECT_EQ(Open({.isNeedUIMask = true})->baseUI->ChildAt(0), mask);
    EXPECT_TRUE(mask->onClick.IsEmpty());
    EXPECT_EQ(Stage::Get().HitTest({719, 1279}), mask);
}

TEST_F(UIMgrTest, TheWorldTakesTouchesAgainWhenTheLastBlockingViewIsGone) {
    const auto first = Open({.isClosetWorldRaycast = true});
    Open({.isSwitchSceneClose = true, .isClosetWorldRaycast = true});
    // This closes the second view alone, as the first didn't ask to go with the scene; its block
    // must outlive the other's.
    ui->SwitchSceneCloseAllUI();
    EXPECT_THAT(ui->OpenViews(), ElementsAre(first));
    EXPECT_FALSE(WorldTakesTouches());
    first->Close();
    EXPECT_TRUE(WorldTakesTouches());
}

TEST_F(UIMgrTest, SwitchingTheEventSystemOffSilencesTheWorld) {
    WriteAsset("Preset/EngineEventSystem/EngineEventSystem.json",
               R"({"components": [{"type": "WorldPointerRouter"}, {"type": "PointerSource"}]})");
    PreApp::InitEngineEventSystem();
    const auto target = SceneObject::Create("target");
    // At the camera's position the target is in the middle of the screen, under the press at (360,
    // 640).
    target->transform.localPosition = CameraConst::MainCameraPos;
    ClickListener::GetForm2D(target)->onClick = {controller, [this] { journal.push_back("click"); }};
    CameraMgr::Instance()->SetWorldRaycasterEnabled(true);

    for (const bool isOn : {false, true}) {
        ui->EnableEventSystem(isOn);
        PointerDown({360, 640});
        EXPECT_EQ(EventUtil::IsPointerOnEventObj(), isOn);
        PointerUp();
        EXPECT_EQ(Take().size(), isOn ? 1 : 0);
    }
}

TEST_F(UIMgrTest, GoingBackReopensAPageThatClosedBeneathAnother) {
    std::vector<std::uint32_t> sent;
    for (const std::uint32_t id : {10, 11, 20, 21}) {
        UICtrlDispatcher::Instance()->AddListener(id, {controller, [&sent, id] { sent.push_back(id); }});
    }
    const auto lobby = Open({.openMsg = 10, .closeMsg = 11});
    const auto twin = Open({.openMsg = 10, .closeMsg = 11});
    // Both views show the same page, so the history has one entry, the lobby's. With nothing
    // before it, going back sends no message.
    EXPECT_FALSE(ui->RemoveNormalBaseUI(twin)) << "the lobby's entry stands for it";
    EXPECT_EQ(ui->GetNowBaseUI(), lobby);
    twin->Close();
    ui->OpenBeforeNormalUI();
    EXPECT_THAT(sent, IsEmpty());

    const auto shop = Open({.assetName = "other", .openMsg = 20, .closeMsg = 21});
    Open({.layerType = UILayerType::Top});
    // The lobby closes beneath the shop, and the view on Top is no page. Going back asks the shop
    // to close with 21 and the lobby to open with 10. The listeners merely record this, so the
    // test closes the shop itself, and the closed lobby is then the current page.
    lobby->Close();
    ui->OpenBeforeNormalUI();
    EXPECT_THAT(sent, ElementsAre(21, 10));
    shop->Close();
    EXPECT_EQ(ui->GetNowBaseUI(), lobby);
}

TEST_F(UIMgrTest, PagesThatReplaceEachOtherDoNotPileUp) {
    std::vector<Weak<BaseUI>> pages = {Open()};
    for (int i = 0; i < 50; ++i) {
        // Each page opens before the one beneath it closes, alternating between two assets. The
        // first stays referenced even when closed, as a place to go back to, while one from the
        // middle must be gone, or 50 switches would keep 50 views alive.
        pages.push_back(i % 2 == 0 ? Open({.assetName = "other"}) : Open());
        pages[i].Lock()->Close();
    }
    StepFrames(2);
    EXPECT_TRUE(pages.front());
    EXPECT_FALSE(pages[25]);
}

TEST_F(UIMgrTest, LiftedWidgetsKeepTheirPlaceAndReturnInOrder) {
    const auto view = Open();
    const auto card = view->baseUI->Child<Panel>("card");
    const std::vector<Ref<Widget>> children = card->Children();
    const std::vector<Ref<Widget>> lifted = {children[0], children[1]};
    ui->SetUIObjectLayer(UILayerType::Tips, lifted);
    // Lifted twice, the widgets must still remember the card as their home and not the Tips layer.
    // On a layer, b stands at the card's place plus its own: (100 + 70, 200 + 10).
    ui->SetUIObjectLayer(UILayerType::System, lifted);
    EXPECT_EQ(ViewsIn("System"), 2);
    EXPECT_EQ(lifted[1]->Position(), (Vec2{170, 210}));

    // The third child was never lifted and has to stay put, while the other two return ahead of
    // it.
    ui->ResetUIObjectLayer(children);
    EXPECT_EQ(card->Children(), children);
    EXPECT_EQ(lifted[1]->Position(), (Vec2{70, 10}));

    ui->SetUIObjectLayer(UILayerType::System, lifted);
    view->Close();
    // Their view is closed, yet the widgets must still leave the layer.
    ui->ResetUIObjectLayer(lifted);
    EXPECT_EQ(ViewsIn("System"), 0);
}

TEST_F(UIMgrTest, ViewsThatMayOpenArePreparedBetweenFramesPagesFirstAndNotWhileOneCloses) {
    // The fair's picture is the largest, so of the views that are no page it is prepared first. The cart's
    // is one that a view's code shows. Each is drawn as it is, so that what is decoded ahead is kept.
    for (const auto& [shop, side] : {std::pair{"Shop", 40}, {"Mall", 40}, {"Fair", 200}, {"Cart", 40}}) {
        WriteAsset("UI/" + std::string(shop) + "/ground.png",
                   TextOf(Texture::Create(side, side, {0, 1, 0})->EncodePng()));
        WriteAsset("UI/" + std::string(shop) + "/package.xml",
                   "<package id='" + std::string(shop) +
                       "0000'><picture name='ground'/>"
                       "<component name='shop' size='720 1280'><image "
                       "name='bg' src='ground' box='0 0'/></component>"
                       "</package>");
    }
    // The deli shows its picture only in the rows of a list, which a preview fills.
    WriteAsset("UI/Deli/ground.png", TextOf(Texture::Create(40, 40, {0, 1, 0})->EncodePng()));
    WriteAsset(
        "UI/Deli/package.xml",
        "<package id='Deli0000'><picture name='ground'/>"
        "<component name='row' size='100 100'><image name='bg' src='ground' box='0 0'/></component>"
        "<component name='shop' size='720 1280'><list name='rows' item='row' box='0 0 * *'/></component>"
        "</package>");
    const auto isDecoded = [](const std::string& shop) {
        return Package::IsLoaded(shop) &&
               PixelCache::Get().Find(Package::FindPicture("ui://" + shop + "/ground").texture->Id());
    };
    // One frame, one idle step, then a real millisecond. Preparing advances in idle steps, and the
    // loops below allow 100 of these turns, so a preparation that never ends fails the test
    // instead of hanging it.
    const auto restOneFrame = [this] {
        StepFrames(1);
        Engine::Get().RunIdleStep();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    const auto other = Open({.assetName = "other"});
    ui->PrepareAhead({.packageName = "Test", .assetName = "other"});
    EXPECT_FALSE(ui->IsPreparingAhead()) << "it has opened";

    other->Close();
    ui->PrepareAhead({.packageName = "Mall", .assetName = "shop", .layerType = UILayerType::Top});
    ui->PrepareAhead({.packageName = "Fair", .assetName = "shop", .layerType = UILayerType::Top});
    ui->PrepareAhead({.packageName = "Deli", .assetName = "shop", .layerType = UILayerType::Top});
    ui->PrepareAhead({.packageName = "Shop", .assetName = "shop"});
    // Loaded by hand so that its picture can be named; what waits for idle time is the decoding.
    Package::Add("UI/Cart");
    ui->PreparePicturesAhead({"ui://Cart/ground"});
    // Closed at once with an animation, this view is still shrinking during the idle step, which
    // must then prepare nothing. Thirty frames later it no longer holds anything up.
    Open({.layerType = UILayerType::Top, .isNeedUIAnimation = true})->Close();
    Engine::Get().RunIdleStep();
    EXPECT_FALSE(Package::IsLoaded("Shop")) << "a view shrinks";

    StepFrames(30);
    restOneFrame();
    EXPECT_TRUE(Package::IsLoaded("Shop"));
    EXPECT_FALSE(Package::IsLoaded("Mall")) << "the page comes first";
    // Mall was requested before Fair, but the larger picture goes first. Cart, requested last, is
    // decoded before either.
    for (int frame = 0; frame < 100 && !isDecoded("Mall") && !isDecoded("Fair"); ++frame) restOneFrame();
    EXPECT_TRUE(isDecoded("Cart")) << "as pages are";
    EXPECT_TRUE(isDecoded("Fair"));
    EXPECT_FALSE(isDecoded("Mall")) << "the fair has more to decode";
    for (int frame = 0; frame < 100 && ui->IsPreparingAhead(); ++frame) restOneFrame();
    EXPECT_FALSE(ui->IsPreparingAhead());
    for (const char* shop : {"Shop", "Mall", "Fair", "Cart", "Deli"}) EXPECT_TRUE(isDecoded(shop)) << shop;
}

TEST_F(UIMgrTest, ANewManagerStartsOnAnEmptyStage) {
    const Weak<BaseUI> view = Open({.isNeedUIMask = true, .isNeedUIAnimation = true});
    ui->DisposeBefore();
    ui->Owner()->Destroy();
    StepFrames(2);
    EXPECT_FALSE(view);

    // The fixture's handle still names the old manager, so the new one is fetched anew. Eight
    // children at the root show that its layers replaced the former ones instead of joining them.
    UIMgr::Instance()->Init();
    Open();
    Step(1);
    EXPECT_EQ(Stage::Get().Root()->ChildCount(), 8);
    EXPECT_EQ(ViewsIn("Normal"), 1);
}

}  // namespace
}  // namespace Astrolith
