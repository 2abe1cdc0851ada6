#include <gmock/gmock.h>

#include <thread>

#include "framework/core/app/app.h"
#include "framework/core/app/app_const.h"
#include "framework/core/device/android_channel_api.h"
#include "framework/core/dispatch/main_thread_dispatcher.h"
#include "framework/core/dispatch/preferences_dispatcher.h"
#include "framework/core/modules/base_ctrl.h"
#include "framework/core/modules/base_model.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/net/net_const.h"
#include "framework/net/prefs_util.h"
#include "tests/framework/core/trace.h"
#include "tests/support/engine_test.h"

namespace Astrolith {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t Ping = 1;
constexpr std::uint32_t Pong = 2;

class Messaging : public EngineTest {
protected:
    const Ref<Trace> trace = Make<Trace>();
    const Ref<CtrlDispatcher> dispatcher = CtrlDispatcher::Instance();
};

TEST_F(Messaging, ChainsRunInOrderAndRemovalTakesTheLastEqualListener) {
    const Action<const Arg&> twice = trace->Note<const Arg&>("twice");
    dispatcher->AddOnceListener(Ping, trace->Note<const Arg&>("once"));
    dispatcher->AddListener(Ping, twice);
    dispatcher->AddListener(Ping, trace->Note<const Arg&>("between"));
    dispatcher->AddListener(Ping, twice);
    dispatcher->AddPriorityListener(Ping, trace->Note<const Arg&>("priority"));

    dispatcher->Dispatch(Ping);
    EXPECT_THAT(trace->Take(), ElementsAre("priority", "twice", "between", "twice", "once"));

    dispatcher->RemoveListener(Ping, twice);
    dispatcher->RemoveListener(Pong, twice);
    dispatcher->Dispatch(Ping);
    EXPECT_THAT(trace->Take(), ElementsAre("priority", "twice", "between"));
}

TEST_F(Messaging, EachChainIsCalledAsItStandsWhenItsTurnComes) {
    const Action<const Arg&> removed = trace->Note<const Arg&>("removed");
    dispatcher->AddListener(Ping, {trace, [&] { dispatcher->RemoveListener(Ping, removed); }});
    dispatcher->AddListener(Ping, removed);
    dispatcher->AddPriorityListener(Ping, {trace, [&] {
                                               dispatcher->AddOnceListener(Ping,
                                                                           trace->Note<const Arg&>("added"));
                                               // Enough new keys to move the table in memory under the
                                               // running dispatch.
                                               for (std::uint32_t id = 10; id < 50; ++id)
                                                   dispatcher->AddPriorityListener(id, removed);
                                           }});

    dispatcher->Dispatch(Ping);
    EXPECT_THAT(trace->Take(), ElementsAre("removed", "added"));
    dispatcher->Dispatch(Ping);
    EXPECT_THAT(trace->Take(), ElementsAre("added"));
}

TEST_F(Messaging, AFailingOneTimeListenerReachesTheSenderAndStaysRegistered) {
    dispatcher->AddOnceListener(Ping, [] { throw std::runtime_error("boom"); });
    EXPECT_THROW(dispatcher->Dispatch(Ping), std::runtime_error);
    EXPECT_THROW(dispatcher->Dispatch(Ping), std::runtime_error);
}

TEST_F(Messaging, QueuedMessagesArriveInTheNextFrameAndUnheardOnesAreDropped) {
    const Ref<ChannelDispatcher> channel = ChannelDispatcher::Instance();
    channel->Dispatch(Pong, "unheard");
    channel->AddListener(Pong, {trace, &Trace::AddText});
    channel->AddListener(Ping, {trace, [&] { channel->Dispatch(Pong, "raised in the pass"); }});
    channel->Dispatch(Ping);
    std::thread([&] { channel->Dispatch(Pong, "from a worker"); }).join();
    EXPECT_THAT(trace->Take(), IsEmpty());

    Step();
    EXPECT_THAT(trace->Take(), ElementsAre("from a worker", "raised in the pass"));

    channel->AddListener(3, [] { throw std::runtime_error("boom"); });
    channel->Dispatch(3);
    channel->Dispatch(Pong, "behind a failure");
    StepFrames(2);
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_THAT(trace->Take(), ElementsAre("behind a failure"));
}

struct Wallet {
    int coins = 0;
    RECORD_FIELDS(Wallet, coins)
};

class WalletModel : public BaseModel {
public:
    explicit WalletModel(Ref<Trace> trace) : trace_(std::move(trace)) {}

private:
    void AddListener() override {
        Listen(modelDispatcher, Ping, [this] { trace_->Add("model heard"); });
    }
    void OnDispose() override { trace_->Add("model disposed"); }

    Ref<Trace> trace_;
};

class WalletCtrl : public BaseUICtrl {
public:
    WalletCtrl(Ref<Trace> trace, std::string label) : trace_(std::move(trace)), label_(std::move(label)) {}

    void OpenUI(const Arg&) override { trace_->Add(label_ + " heard"); }
    void CloseUI(const Arg&) override {}

private:
    void AddListener() override {
        Listen(ctrlDispatcher, Ping, &WalletCtrl::OpenUI);
        ListenWithPriority(PreferencesDispatcher<int>::Instance(), "level", &WalletCtrl::OnLevel);
    }
    void OnInit() override { ctrlDispatcher->Dispatch(Ping); }
    void OnDispose() override { trace_->Add(label_ + " disposed"); }
    void OnLevel(const Ref<ChangeValue<int>>& change) { trace_->Add(Format("level {0}", change->newValue)); }

    Ref<Trace> trace_;
    std::string label_;
};

TEST_F(Messaging, ModulesListenFromTheirInitUntilTheyAreDisposedInOrder) {
    const Ref<ModuleMgr> modules = ModuleMgr::Instance();
    const auto view = Make<WalletCtrl>(trace, "view");
    EXPECT_THAT(trace->Take(), ElementsAre("view heard"));
    const auto levels = PreferencesDispatcher<int>::Instance();
    levels->changeValue->newValue = 7;
    levels->Dispatch("level", levels->changeValue);
    EXPECT_THAT(trace->Take(), ElementsAre("level 7"));

    modules->AddUICtrl("View", view);
    modules->AddCtrl("Plain", Make<WalletCtrl>(trace, "plain"));
    modules->AddModel("WalletModel", Make<WalletModel>(trace));
    const Ref<WalletModel> model = modules->GetModel<WalletModel>();
    trace->Take();
    modules->ResetAllModel();
    ModelDispatcher::Instance()->Dispatch(Ping);
    EXPECT_THAT(trace->Take(), ElementsAre("model disposed", "model heard"));

    modules->DisposeAllModule();
    dispatcher->Dispatch(Ping);
    ModelDispatcher::Instance()->Dispatch(Ping);
    levels->Dispatch("level", levels->changeValue);
    EXPECT_THAT(trace->Take(), ElementsAre("model disposed", "plain disposed", "view disposed"));
    EXPECT_FALSE(modules->GetModel<WalletModel>());
    EXPECT_TRUE(Logged("[ModuleManager]No Have This Model WalletModel"));
}

TEST_F(Messaging, AModelStoresUnderItsFirstUserAndNothingBeforeLogin) {
    const auto model = Make<WalletModel>(trace);
    ModuleMgr::Instance()->AddModel("WalletModel", model);
    model->WriteLocalStorage(Wallet{1});
    EXPECT_FALSE(model->HasLocalStorage());
    EXPECT_FALSE(model->ReadLocalStorage<Wallet>());

    App::Get().UserInfo = Make<UserInfo>("42");
    model->WriteLocalStorage(Wallet{5});
    App::Get().UserInfo = Make<UserInfo>("43");
    EXPECT_EQ(PrefsUtil::ReadString("M_WalletModel_42"), R"({"coins":5})");
    EXPECT_EQ(model->ReadLocalStorage<Wallet>()->coins, 5);

    model->SetCustomLocalStorageKey("x");
    EXPECT_EQ(model->GetLocalStorageKey(), "WalletModel_x");
    EXPECT_FALSE(model->HasLocalStorage());
}

class EchoHost : public NativeHost {
    NativeValue Call(const std::string& method, const NativeArgs& args) override {
        return method + ":" + std::get<std::string>(args.at(0));
    }
};

TEST_F(Messaging, TheBridgePrefixesCallsAndQueuesCallbacksWithoutLoggingTokens) {
    AppProjectInfo::Get().SDKApiPrefix = "Vornelle";
    NativeBridge& bridge = NativeBridge::Get();
    bridge.host = Make<EchoHost>();
    const auto api = SceneObject::Create("[Channel]")->AddComponent<AndroidChannelApi>();
    EXPECT_EQ(api->CallReturnApi<std::string>("lang", {"en"}), "Vornelle_lang:en");

    const Ref<ChannelDispatcher> channel = ChannelDispatcher::Instance();
    channel->AddListener(ChannelRawMsg::OnHandlePurchase, {trace, &Trace::AddText});
    channel->AddListener(ChannelRawMsg::NetworkStatusChanged_False, trace->Note<const Arg&>("offline"));
    api->networkStatusChanged(" False ");
    EXPECT_FALSE(NetConst::Get().IsNetAvailable);
    EXPECT_THROW(api->networkStatusChanged("1"), std::invalid_argument);

    const std::string purchase = R"({"purchaseToken":"s3cret"})";
    bridge.Send("[Channel]", "onHandlePurchase", purchase);
    bridge.Send("[Channel]", "onFirebaseToken", "s3cret");
    bridge.Send("[Channel]", "onLoginBindToken", R"({"firebase_token":"s3cret"})");
    Step();
    EXPECT_THAT(trace->Take(), ElementsAre("offline", purchase));
    EXPECT_TRUE(Logged("FirebaseToken s:***"));
    EXPECT_FALSE(Logged("s3cret"));
}

}  // namespace
}  // namespace Astrolith
