#include <gmock/gmock.h>

#include "framework/core/diagnostics/search_util.h"
#include "framework/core/dispatch/generic_dispatchers.h"
#include "framework/core/gameplay/editor_attributes.h"
#include "framework/core/gameplay/entities.h"
#include "framework/core/gameplay/state_machine.h"
#include "framework/core/text/word_filters.h"
#include "tests/support/engine_test.h"

namespace Astrolith {
namespace {

using testing::ElementsAre;

class GameplayTest : public EngineTest {
protected:
    std::vector<std::string> trace;
};

TEST_F(GameplayTest, BothWordFiltersFindAndMask) {
    const struct {
        std::vector<std::string> words;
        std::string text, byList, byTree;
    } cases[] = {
        {{"bad", "ugly", ""}, "fine", "fine", "fine"},
        {{"bad"}, "bad apple bad", "*** apple ***", "*** apple ***"},
        {{"abc", "ab"}, "abcd", "***d", "**cd"},
        {{"aab"}, "aaab", "a***", "a***"},
        {{"abc", "b"}, "ab", "a*", "a*"},
        {{"坏蛋"}, "小坏蛋!", "小**!", "小**!"},
        {{"🍒"}, "a🍒b🍋", "a**b🍋", "a**b🍋"},
    };
    for (const auto& [words, text, byList, byTree] : cases) {
        EXPECT_EQ(MaskWorder(words).Replace(text), byList);
        EXPECT_EQ(DFAMaskWorder(words).Replace(text), byTree);
        EXPECT_EQ(MaskWorder(words).Search(text), byList == text) << text;
        EXPECT_EQ(DFAMaskWorder(words).Search(text), byTree != text) << text;
    }
    EXPECT_EQ(MaskWorder({" ab ", "  "}).Replace("ab  c"), "**  c");
    EXPECT_FALSE(TextUtil::IsIllegalText("Abc123"));
    EXPECT_TRUE(TextUtil::IsIllegalText("a{"));
}

TEST_F(GameplayTest, AnExceptionsMessageCannotChangeTheSearchAddress) {
    SearchUtil::ExceptionSearch(std::runtime_error("a b&c=#"));
    EXPECT_TRUE(Logged("/search.html?q=a%20b%26c%3D%23"));
    EXPECT_TRUE(Logged("/s?ie=utf-8&wd=a%20b%26c%3D%23"));
}

TEST_F(GameplayTest, AFailingTypedListenerStopsNoOther) {
    struct Scores : BaseGenericDispatcher<Scores> {};
    const Action<int, std::string> record(ProcessOwner(), [&](int points, const std::string& name) {
        trace.push_back(Format("{0} {1}", name, points));
    });
    Scores::Instance()->AddListener(1, record);
    Scores::Instance()->AddListener(1, Action<int, std::string>([] { throw std::runtime_error("broken"); }));
    Scores::Instance()->AddListener(1, Action<int, std::string>([] { throw 7; }));
    Scores::Instance()->AddListener(1, Action<double>([] {}));
    Scores::Instance()->AddListener(1, record);

    Scores::Instance()->Dispatch(1, 10, "Ann");
    Scores::Instance()->RemoveListener(1, record);
    Scores::Instance()->Dispatch(1, 20, std::string("Bo"));
    Scores::Instance()->Dispose();
    Scores::Instance()->Dispatch(1, 30, std::string("Cy"));

    EXPECT_THAT(trace, ElementsAre("Ann 10", "Ann 10", "Bo 20"));
    EXPECT_TRUE(Logged("broken"));
    EXPECT_TRUE(Logged("A listener of 1 threw an unknown exception"));
    EXPECT_TRUE(Logged("A listener of 1 takes (double) but was sent (int, std::"));
}

TEST_F(GameplayTest, DispatcherObjectsKeepTheirListenersApart) {
    const auto first = Make<Dispatcher<std::string>>();
    const auto second = Make<Dispatcher<std::string>>();
    first->AddOnceListener("go", {ProcessOwner(), [&] { trace.emplace_back("heard"); }});
    second->Dispatch("go");
    EXPECT_TRUE(trace.empty());
    first->Dispatch("go");
    first->Dispatch("go");
    EXPECT_THAT(trace, ElementsAre("heard"));
}

TEST_F(GameplayTest, ASwitchLeavesThenTellsThenEnters) {
    struct State : IState {
        State(int id, std::vector<std::string>& trace) : id(id), trace(trace) {}
        int GetStateID() const override { return id; }
        void OnEnter(StateMachine&, const Ref<IState>&, const Arg& param, const Arg&) override {
            trace.push_back(Format("enter {0} {1}", id, param.As<int>().value_or(0)));
        }
        void OnLeave(const Ref<IState>&, const Arg&, const Arg&) override {
            trace.push_back(Format("leave {0}", id));
        }
        void OnLateUpdate() override { trace.push_back(Format("late {0}", id)); }

        int id;
        std::vector<std::string>& trace;
    };
    StateMachine machine;
    machine.BetweenSwitchStateCallBack = {ProcessOwner(), [&] { trace.emplace_back("between"); }};
    EXPECT_TRUE(machine.RegistState(Make<State>(1, trace)));
    EXPECT_TRUE(machine.RegistState(Make<State>(2, trace)));
    EXPECT_FALSE(machine.RegistState(Make<State>(2, trace)));

    EXPECT_TRUE(machine.SwitchState(1));
    EXPECT_FALSE(machine.SwitchState(1));
    EXPECT_FALSE(machine.SwitchState(3));
    EXPECT_TRUE(machine.SwitchState(2, 7));
    EXPECT_FALSE(machine.CancelState(2));
    machine.OnLateUpdate();
    machine.StopState();
    machine.OnLateUpdate();

    EXPECT_THAT(trace,
                ElementsAre("between", "enter 1 0", "leave 1", "between", "enter 2 7", "late 2", "leave 2"));
    EXPECT_EQ(machine.GetCurStateID(), StateMachine::NullStateID);
}

}  // namespace
}  // namespace Astrolith
