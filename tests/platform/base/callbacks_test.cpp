/*
 * Checks the rules of ownership that callbacks, handles and process-wide state share. A callback
 * is tied to an owner and goes quiet once that owner is freed or marked destroyed, and these tests
 * drop owners before, during and after calls. The fixture tears the process state down after each
 * test, so listeners owned by the process do not reach the next one.
 */
#include <gmock/gmock.h>

#include "platform/base/arg.h"
#include "platform/base/frame.h"
#include "platform/base/log.h"
#include "platform/base/process.h"

namespace platform {
namespace {

using testing::ElementsAre;

struct Listener : Object {
    // Keeps a weak handle to itself, as a strong one would keep the object alive for ever.
    void OnCreated() override { self = this; }
    void Hear(int value) { heard.push_back(value); }
    void Nod() { heard.push_back(0); }

    Weak<Listener> self;
    std::vector<int> heard;
};

struct Stranger : Object {};

class Idioms : public testing::Test {
protected:
    void TearDown() override { TearDownProcess(); }

    Ref<Listener> listener = Make<Listener>();
    Event<int> event;
};

TEST_F(Idioms, EmptyHandlesAndWrongCastsThrow) {
    EXPECT_THROW(Ref<Listener>()->Nod(), std::logic_error);
    EXPECT_FALSE(Ref<Object>(listener).As<Stranger>());
    EXPECT_THROW(Ref<Object>(listener).Cast<Stranger>(), std::logic_error);

    EXPECT_EQ(listener->self.Lock(), listener);
    // The fixture still holds the object, so this shows that the mark alone makes a weak handle
    // refuse access.
    listener->MarkDestroyed();
    EXPECT_THROW(listener->self->Nod(), std::logic_error);
}

// The listener is added through a strong, a weak and a raw handle, and the first and third count
// as equal. Removal for another object changes nothing, and the next takes the third. The first
// and second remain and write 7 and 0, in that order.
TEST_F(Idioms, RemovalTakesOffTheLastEqualListener) {
    event.Add(listener, &Listener::Hear);
    event.Add(listener->self, &Listener::Nod);
    event.Add(listener.Get(), &Listener::Hear);
    event.Remove(Make<Listener>(), &Listener::Hear);
    event.Remove(listener, &Listener::Hear);
    event(7);
    EXPECT_THAT(listener->heard, ElementsAre(7, 0));
}

TEST_F(Idioms, ACallbackFallsSilentWithItsOwner) {
    int calls = 0;
    auto closed = Make<Object>();
    event.Add(listener, [&] { ++calls; });
    event.Add(closed, [&] { ++calls; });
    // One owner is freed while the other is only marked and still held. The call skips both
    // callbacks and also clears them out of the event.
    listener = nullptr;
    closed->MarkDestroyed();
    event(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(event.IsEmpty());
}

TEST_F(Idioms, OnlyCallbacksWithoutCapturesMayLackAnOwner) {
    int captured = 0;
    [[maybe_unused]] const auto capturing = [&captured] { ++captured; };
    // Tested at compile time, so a capturing lambda without an owner cannot be passed by mistake.
    static_assert(!std::is_constructible_v<Action<>, decltype(capturing)>);
    const Delegate<int(int)> doubled = [](int value) { return 2 * value; };
    EXPECT_EQ(doubled(4), 8);
}

TEST_F(Idioms, ACallbackMayDropItsOwnerAndItsEvent) {
    auto owned = std::make_unique<Event<int>>();
    Listener* raw = listener.Get();
    // The callback drops the last outside handle to its owner and deletes the event that is
    // calling it, then uses both the owner and its own captures. The call must therefore keep them
    // alive until it returns.
    owned->Add(listener, [&, raw](int value) {
        listener = nullptr;
        owned.reset();
        raw->Hear(value);
    });
    (*owned)(3);
    EXPECT_FALSE(listener);
}

TEST_F(Idioms, TheFrameEndSurvivesAThrowAndThenFreesWhatWasKept) {
    std::vector<std::string> logged;
    Log::AddListener({ProcessOwner(), [&](const LogEntry& entry) { logged.push_back(entry.message); }});
    const Weak<Listener> watched = listener;
    AtEndOfFrame([] { throw std::runtime_error("broken"); });
    AtEndOfFrame({listener, [] { Log::Info("still there"); }});
    // Hands over the last strong handle. The second callback still runs because the object is
    // freed only after the callbacks, and the first one's exception is logged without stopping the
    // rest.
    KeepUntilEndOfFrame(std::exchange(listener, nullptr));

    RunEndOfFrame();
    EXPECT_THAT(logged, ElementsAre("End of frame: broken", "still there"));
    EXPECT_FALSE(watched);
}

TEST_F(Idioms, ProcessStateStartsAfreshAfterTearDown) {
    struct Counter : ProcessWide<Counter> {
        int value = 1;
    };
    ++Counter::Get().value;
    EXPECT_EQ(Counter::Get().value, 2);
    TearDownProcess();
    EXPECT_EQ(Counter::Get().value, 1);
}

// An argument gives its value only for a matching type: 5 is not taken as a bool, and a wrong type
// yields an empty result instead of an exception. An empty handle makes an empty argument.
TEST_F(Idioms, ArgumentsCastSoftly) {
    EXPECT_EQ(Arg(5).As<int>(), 5);
    EXPECT_EQ(Arg(5).As<bool>(), std::nullopt);
    EXPECT_EQ(Arg("tip").As<std::string>(), "tip");
    EXPECT_EQ(Arg(Ref<Object>(listener)).AsRef<Listener>(), listener);
    EXPECT_FALSE(Arg(listener).AsRef<Stranger>());
    EXPECT_TRUE(Arg(Ref<Listener>()).IsEmpty());
}

}  // namespace
}  // namespace platform
