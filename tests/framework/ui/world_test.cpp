/*
 * Builds small scenes in code or from JSON templates, steps the engine and compares what came of
 * it, for object pools, pointer listeners and effect components. The pointer tests send raw input
 * through the camera's router and raycasters, and callbacks write words into a shared trace.
 * Taking the trace also empties it, so each expected list covers the events since the last one, in
 * their order, and an event too many fails as surely as one missing. Destroyed objects are looked
 * at after a further step.
 */
#include <gmock/gmock.h>

#include "framework/core/scene/event_util.h"
#include "framework/ui/world/effect_components.h"
#include "framework/ui/world/pointer_listeners.h"
#include "framework/ui/world/scene_object_pool.h"
#include "framework/ui/world/sorting_components.h"
#include "framework/ui/world_space_mgr.h"
#include "platform/engine/canvas.h"
#include "platform/engine/input.h"
#include "platform/engine/object_template.h"
#include "tests/framework/core/trace.h"
#include "tests/support/engine_test.h"

namespace Astrolith {
namespace {

using AstrolithPlugin::EffectTask;
using testing::ElementsAre;

// The name given replaces the decoded one even when it is empty. Pools are told apart by it, so
// two calls with one name stand for the same pool.
Ref<ObjectTemplate> TemplateOf(std::string_view json, std::string name = "") {
    const Ref<ObjectTemplate> decoded = ObjectTemplate::Decode(BytesOf(json));
    decoded->name = std::move(name);
    return decoded;
}

using PoolTest = EngineTest;

TEST_F(PoolTest, ReusesTheOldestFreeInstanceAndMovesItBetweenTheRoots) {
    const Ref<SceneObject> parked = SceneObject::Create("parked");
    const Ref<SceneObject> inUse = SceneObject::Create("in use");
    SceneObjectPool pool(TemplateOf("{}"), parked, inUse);
    const Ref<SceneObject> first = pool.Get();
    const Ref<SceneObject> second = pool.Get();
    // The root is no instance of this pool, so releasing it must do nothing; were it parked too,
    // the count below would be 3.
    pool.Release(inUse);
    pool.ReleaseAll();
    EXPECT_EQ(parked->Children().size(), 2);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_TRUE(first->Parent() == inUse && first->IsActiveInHierarchy());

    // Both instances were free and one was taken again, so this destroys just the second, and the
    // pool still knows the first.
    pool.ClearNotActive();
    Step();
    EXPECT_TRUE(second->IsDestroyed() && pool.Contains(first));
    // The instance in use goes down with its root. The pool must then make a new one instead of
    // handing out the destroyed one.
    inUse->Destroy();
    Step();
    EXPECT_FALSE(pool.Get()->IsDestroyed());
}

TEST_F(PoolTest, PoolsGoByTemplateNameAndKeepTheirFirstRoots) {
    SceneObjectsPool pools;
    // Taken before any root is set, so this pool stays without one: after its release, spark is
    // not among the children of the root.
    const Ref<SceneObject> spark = pools.Get(TemplateOf("{}", "spark"));
    const Ref<SceneObject> root = SceneObject::Create("root");
    pools.InitRoot(root, root);
    const Ref<SceneObject> smoke = pools.Get(TemplateOf("{}", "smoke"));
    pools.Release(spark);
    // The template differs in content but not in name, and so gets the instance released above.
    EXPECT_EQ(pools.Get(TemplateOf(R"({"tag": "other"})", "spark")), spark);
    EXPECT_THAT(root->Children(), ElementsAre(smoke));

    // Clearing goes by name as well, and destroys smoke although it is still in use.
    pools.ClearPool(TemplateOf("{}", "smoke"));
    Step();
    EXPECT_TRUE(smoke->IsDestroyed() && !spark->IsDestroyed());
}

// Sets up a camera that routes pointer input to 2D hit boxes. The camera and the trace are
// initialised as members, before the constructor body adds components to the camera's object.
class ListenerTest : public EngineTest {
protected:
    static constexpr Vec2 Middle{360, 640};

    ListenerTest() {
        camera->Owner()->AddComponent<WorldPointerRouter>();
        camera->Owner()->AddComponent<PointerSource>();
        EventUtil::Get2DRaycaster(camera);
    }

    /// 100 pixels square, in the middle of the screen.
    static Ref<SceneObject> AddBox(float z = 0) {
        const Ref<SceneObject> object = SceneObject::Create("box");
        object->transform.localPosition.z = z;
        object->AddComponent<HitBox2D>();
        return object;
    }

    // The delegate ignores the event's data and records the fixed word.
    VoidDataDelegate Note(const std::string& what) { return trace->Note<const PointerData&>(what); }

    // Without arguments, a click in the middle; with a time, a press held that long before the
    // release.
    void Hold(double seconds = 0, Vec2 position = Middle) {
        PointerDown(position);
        Step(seconds);
        PointerUp();
    }

    const Ref<Trace> trace = Make<Trace>();
    const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
};

TEST_F(ListenerTest, DoubleClicksAndLongPresses) {
    const Ref<ClickListener> listener = ClickListener::GetForm2D(SceneObject::Create("target"));
    EXPECT_EQ(ClickListener::GetForm2D(listener), listener);
    // Asking again through the listener itself found the same one and added nothing to the object.
    EXPECT_EQ(listener->Owner()->Components().size(), 2);
    listener->onClick = Note("click");
    listener->onDblClick = Note("double");
    listener->onLongPressUp = Note("long up");
    Hold();
    Hold();
    // The first click gives "click". The second gives "double" before its own "click", so a double
    // click does not replace the single one.
    EXPECT_THAT(trace->Take(), ElementsAre("click", "double", "click"));
    // One second is enough for a long press. As long as onLongPress is unset, the release still
    // counts as a click as well.
    Hold(1);
    EXPECT_THAT(trace->Take(), ElementsAre("long up", "click"));

    listener->onLongPress = trace->Note<const Ref<SceneObject>&>("long");
    // With onLongPress set, the long press takes the place of the click, and 3 seconds report it
    // once. The hold of 0.9 seconds falls short of the limit and is a plain click.
    Hold(3);
    Hold(0.9);
    EXPECT_THAT(trace->Take(), ElementsAre("long", "long up", "click"));

    PointerDown(Middle);
    // Leaving the target before the time is up cancels the long press, and the release outside is
    // no click either.
    PointerMove({0, 0});
    Step(2);
    PointerUp();
    EXPECT_THAT(trace->Take(), ElementsAre());
}

TEST_F(ListenerTest, AConnectorFeedsEveryEventToItsListener) {
    const Ref<EventConnector> connector = EventConnector::Get(AddBox());
    // A connector without a listener must bear events too. The second click, in the corner, takes
    // pointer and selection off the box, so that "enter" and "select" come afresh below.
    Hold();
    Hold(0, {0, 0});

    const Ref<EventListener> listener = EventListener::Get(SceneObject::Create("elsewhere"));
    // The listener sits on another object than the box that is hit, so what it hears has come
    // through the connector.
    connector->listener = listener;
    listener->onPointerEnter = Note("enter");
    listener->onPointerExit = Note("exit");
    listener->onClickDown = Note("down");
    listener->onClickUp = Note("up");
    listener->onClick = Note("click");
    listener->onBeginDrag = Note("begin");
    listener->onDrag = Note("drag");
    listener->onEndDrag = Note("end");
    listener->onScroll = {camera, [this](const PointerData& data) { trace->Add(ToText(data.scroll)); }};
    listener->onSubmit = Note("submit");
    listener->onSelect = Note("select");
    listener->onDeselect = Note("deselect");

    PointerDown(Middle);
    // Far enough to begin a drag, yet inside the box, which reaches 50 pixels from its middle; so
    // the release is still a click, and the drag ends after it.
    PointerMove(Middle + Vec2{20, 0});
    PointerUp();
    EXPECT_THAT(trace->Take(), ElementsAre("enter", "select", "down", "begin", "drag", "up", "click", "end"));

    // Set after the first list was taken, so that "selected" does not mix with the events of the
    // drag.
    listener->onUpdateSelect = Note("selected");
    Input::Get().Post({.kind = InputEvent::Kind::Wheel, .position = Middle, .wheel = -2});
    // A key has no position and goes to the selected object. It is handled before the press in the
    // corner takes the selection away, so "submit" comes before "deselect".
    Input::Get().Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Enter});
    Hold(0, {0, 0});
    EXPECT_THAT(trace->Take(), ElementsAre("selected", "-2", "submit", "exit", "deselect"));
}

TEST_F(ListenerTest, PenetratersPassEventsBeneathButNeverRoundInCircles) {
    std::vector<Ref<ClickPenetrater>> stack;
    for (const float z : {1.0f, 2.0f, 3.0f}) {
        // The smaller z is nearer to the camera, so box 1 is hit first and the others lie beneath
        // it in order.
        const Ref<SceneObject> box = AddBox(z);
        // Large enough to cover the corner of the screen, where an event without a position lies.
        box->transform.localScale = Vec3::All(100);
        ClickListener::Get(box)->onClick = Note(ToText(z));
        DragListener::Get(box)->onEndDrag = Note("dragged " + ToText(z));
        stack.push_back(ClickPenetrater::Add(box));
    }
    // By default a click passes on to one box beneath. Box 2 has a penetrater as well, but a click
    // passed to it goes neither on to 3 nor back to 1.
    Hold();
    EXPECT_THAT(trace->Take(), ElementsAre("1", "2"));
    // Now box 1 passes the click to all beneath it, and each still hears it once.
    stack[0]->isPenetrateOnce = false;
    Hold();
    EXPECT_THAT(trace->Take(), ElementsAre("1", "2", "3"));

    // Clicks and drags pass separately: with its click penetrater gone, box 1 keeps the click,
    // while the end of the drag reaches box 2 as well.
    DragPenetrater::Get(stack[0]);
    ClickPenetrater::Remove(stack[0]);
    PointerDown(Middle);
    PointerMove({0, 0});
    PointerUp();
    EXPECT_THAT(trace->Take(), ElementsAre("1", "dragged 1", "dragged 2"));
}

TEST_F(ListenerTest, AnEventPenetraterPassesClicksAndScrollingButNotHovering) {
    EventPenetrater::Get(AddBox(1));
    const Ref<EventListener> beneath = EventListener::Get(AddBox(2));
    beneath->onPointerEnter = Note("enter");
    beneath->onClick = Note("click");
    beneath->onScroll = Note("scroll");
    // Wheel and click both land on the front box, which has no listener of its own. The box
    // beneath hears them without ever being entered.
    Input::Get().Post({.kind = InputEvent::Kind::Wheel, .position = Middle, .wheel = 1});
    Hold();
    EXPECT_THAT(trace->Take(), ElementsAre("scroll", "click"));
}

TEST_F(ListenerTest, OnACanvasTheNodeDrawnLastIsHit) {
    camera->Owner()->tag = "MainCamera";
    EventUtil::GetUIRaycaster(camera);
    const Ref<SceneObject> canvas =
        TemplateOf(R"({"components": [{"type": "Canvas", "planeDistance": 5}], "children": [
        {"name": "back", "components": [{"type": "RectLayout", "size": [400, 400]}, {"type": "CanvasPicture"}]},
        {"name": "front", "position": [0, 100], "components": [{"type": "CanvasPicture"}]}]})")
            ->Instantiate();
    for (const Ref<SceneObject>& node : canvas->Children())
        ClickListener::Get(node)->onClick = Note(node->name);
    // Screen y grows downwards and canvas y upwards, so the front node, 100 above the middle at
    // 640, lies around 540. At 740 only the back node is hit, which spans 440 to 840, and 900
    // misses both.
    for (const float y : {540.0f, 740.0f, 900.0f}) Hold(0, {360, y});
    EXPECT_THAT(trace->Take(), ElementsAre("front", "back"));
}

class EffectTest : public EngineTest {
protected:
    EffectTest() { WorldSpaceMgr::Instance()->Init(); }
};

TEST_F(EffectTest, ATaskRunsOnceUnlessItWasDisabled) {
    std::string ran;
    const auto add = [&](const char* name, float duration) {
        const auto task = SceneObject::Create(name)->AddComponent<EffectTask>();
        task->duration = duration;
        task->taskFunc = {task, [&](const Ref<SceneObject>& object) { ran += object->name; }};
        return task;
    };
    add("a", 0);
    add("b", 1);
    const Ref<EffectTask> interrupted = add("c", 1);
    Step();
    EXPECT_EQ(ran, "a");
    // Disabling drops the task for good; enabling it again does not start its time anew.
    interrupted->SetEnabled(false);
    interrupted->SetEnabled(true);
    Step(0.9);
    EXPECT_EQ(ran, "a");
    // Long enough for "b" to run again if it repeated, and for "c" to run if its second had been
    // restarted.
    Step(3);
    EXPECT_EQ(ran, "ab");
}

TEST_F(EffectTest, AShakeFollowsItsCurveAlongTheObjectsAxisAndEndsWhereItBegan) {
    // Written before the template is instantiated, since the component names this asset as its
    // data.
    WriteAsset("bump.data", R"({"shakeCurve": [[0, 0, 4], [1, 0, -4]]})");
    const Ref<SceneObject> object = TemplateOf(R"({"position": [1, 2], "rotation": [0, 0, 90],
        "components": [{"type": "ShakePosition", "shakeData": "bump", "duration": 1}]})")
                                        ->Instantiate();
    const Ref<ShakePosition> shake = object->GetComponent<ShakePosition>();
    Step();
    shake->Shake();
    Step(0.5);
    // Turned by 90 degrees, the object's own x axis points along y, so the shake moves it from (1,
    // 2) to (1, 2.5).
    EXPECT_NEAR((object->transform.localPosition - Vec3{1, 2.5f}).Length(), 0, 0.01);
    // A shake under way is not restarted: 0.5 and 0.6 seconds exceed the duration of 1, so the
    // object is back exactly. A new one would still be moving.
    shake->Shake();
    Step(0.6);
    EXPECT_EQ(object->transform.localPosition, (Vec3{1, 2}));
}

TEST_F(EffectTest, RotateKeepsTheOtherAnglesAndTheFloorLineFollowsTheSprite) {
    WriteAsset("body.png", TextOf(Texture::Create(200, 100)->EncodePng()));
    const Ref<SceneObject> root = TemplateOf(R"({"children": [
        {"name": "top", "rotation": [10, 0, 20], "components": [{"type": "Rotate"}]},
        {"name": "body", "position": [3, 4], "components": [
            {"type": "SpriteRenderer", "sprite": "body"}, {"type": "Tan30SortingOrder2D", "floorHeight": 0.25}]}]})")
                                      ->Instantiate();
    Step(4);
    // 40 degrees in 4 seconds, so 10 a second about y unless the template says otherwise.
    EXPECT_NEAR((root->Find("top")->transform.EulerAngles() - Vec3{10, 40, 20}).Length(), 0, 0.01);

    DrawList list({10, 10});
    root->Find("body")->GetComponent<Tan30SortingOrder2D>()->DrawMarkers(list, {});
    // The picture of 200 by 100 pixels is 2 by 1 units. Its lower edge is at 4 - 0.5 = 3.5, and
    // the floor height of 0.25 lifts the line to 3.75.
    EXPECT_NEAR((list.Sorted().at(0).rect.Center() - Vec2{3, 3.75f}).Length(), 0, 0.001);
    EXPECT_FLOAT_EQ(list.Sorted().at(0).rect.width, 2);
}

TEST_F(EffectTest, TheDebugMarkersLoadAndDoNothing) {
    const Ref<SceneObject> root = TemplateOf(R"({"children": [{"name": "marked", "components": [
        {"type": "DebugDrawLine"}, {"type": "DebugDrawSphere"}]}]})")
                                      ->Instantiate();
    // A second of frames must leave the object in its place, with both components still on it.
    Step(1);
    EXPECT_TRUE(root->Find("marked")->GetComponent<AstrolithPlugin::DebugDrawLine>());
    EXPECT_TRUE(root->Find("marked")->GetComponent<AstrolithPlugin::DebugDrawSphere>());
    EXPECT_EQ(root->Find("marked")->transform.localPosition, Vec3{});
}

}  // namespace
}  // namespace Astrolith
