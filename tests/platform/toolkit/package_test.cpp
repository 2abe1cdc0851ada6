/*
 * Checks how XML descriptions become widgets: which faults loading reports, how classes, indices,
 * anchors, pages and styles apply, and how transitions run. Tests pass XML to the fixture's Show
 * or Load and read the result back as names, screen boxes, draw commands or words gathered in
 * `heard`. Many expected numbers follow from the fixture's kit, with its 20 by 10 picture and 200
 * by 100 button, and from the 720 by 1280 design size. Transition tests advance time with Step, so
 * the times in kFlight decide what must have been heard.
 */
#include "platform/animation/tween.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/shape.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/transition.h"
#include "tests/platform/toolkit/toolkit_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using PackageTest = ToolkitTest;
using TransitionTest = ToolkitTest;

std::vector<std::string> NamesOf(const std::vector<Ref<Widget>>& widgets) {
    std::vector<std::string> names;
    for (const Ref<Widget>& widget : widgets) names.push_back(widget ? widget->name : "-");
    return names;
}

TEST_F(PackageTest, AFaultNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<image src='nothing'/>", "no such picture"},
        {"<use src='nothing'/>", "no such component"},
        {"<use src='view'/>", "contains itself"},
        {"<text style='nothing'/>", "no such style"},
        {"<text colour='#fff'/>", "no such attribute"},
        {"<image fontSize='3'/>", "no such attribute"},
        {"<text color='pinkish'/>", "expected a colour"},
        {"<text box='1 2 3'/>", "x y w h"},
        {"<text fit='maybe'/>", "one of shrink, grow, none"},
        {"<text show='mood=happy'/>", "no controller mood"},
        {"<controller name='c' pages='a'/><text show='c=b'/>", "no page b"},
        {"<use src='button' label.text='x'/>", "no child \"label\""},
        {"<text name='a' index='1'/><text name='b' index='1'/>", "another child has that index"},
        {"<text name='a'/><group><text name='a'/></group>", "another child has that name"},
        {"<transition name='t'><tween target='ghost' prop='alpha' to='1'/></transition>",
         "no child \"ghost\""},
        {"<transition name='t' loop='true'/>", "must take some time"},
        {"<video/>", "does not belong"},
        {"<text text='unclosed></text", "attribute"},
    };
    for (const auto& [content, problem] : cases) {
        const auto show = [this, &source = content] { Show(source); };
        EXPECT_THAT(show, testing::ThrowsMessage<PackageError>(
                              AllOf(HasSubstr("UI/test/package.xml:2: "), HasSubstr(problem))))
            << content;
        EXPECT_FALSE(Package::IsLoaded("test"));
    }
    EXPECT_THAT([&] { Show("<text\n\n  alpha='x'/>"); },
                testing::ThrowsMessage<PackageError>(HasSubstr(".xml:4: ")));
    EXPECT_THAT([] { Package::Add("UI/none"); }, testing::ThrowsMessage<PackageError>(HasSubstr("UI/none")));
}

// Finds its label by index: the component below gives the text index 2 and leaves 0 and 1 empty.
struct Badge : Button {
    void OnConstructed() override { label = ChildAt(2).Cast<TextField>(); }
    Ref<TextField> label;
};

// Records whether the child's OnConstructed had already run when the parent's runs; children must
// be finished first.
struct Card : Panel {
    void OnConstructed() override { badgeWasComplete = ChildAt(0).Cast<Badge>()->label != nullptr; }
    bool badgeWasComplete = false;
};

TEST_F(PackageTest, RegisteredClassesAreBuiltWhetherRegisteredBeforeOrAfterLoading) {
    // The URL joins the package id test0000 and the component id b.
    WidgetFactory::Register<Badge>("ui://test0000b");
    Load(R"(<component name="card" id="c" size="9 9"><use name="badge" index="0" src="badge"/></component>
            <component name="badge" id="b" extends="button"><text name="label" index="2"/></component>)");
    EXPECT_FALSE(Package::Create("test", "card").As<Card>());

    WidgetFactory::Register<Card>("ui://test0000c");
    EXPECT_TRUE(Package::Create("test", "card").Cast<Card>()->badgeWasComplete);
    EXPECT_FALSE(Package::Create("test", "nothing"));
    EXPECT_FALSE(Package::Create("nothing", "card"));

    // This takes the place of Badge for component b. Card is a Panel while b extends button, and
    // the mismatch surfaces in Create, not in Register.
    WidgetFactory::Register<Card>("ui://test0000b");
    EXPECT_THROW(Package::Create("test", "badge"), PackageError);
}

TEST_F(PackageTest, IndicesAndDrawingOrderAreIndependent) {
    const Ref<Panel> view = Show(R"(<shape name="back" index="5"/><shape name="decor"/>
        <group name="group" box="100 100 50 50"><shape name="lifted" index="0" box="5 5 9 9"/><shape name="over"/></group>)");
    // Explicit indices are taken first, lifted 0 and back 5. The others fill the free ones in
    // document order, decor 1, group 2 and over 3, which leaves 4 empty. Members of a group share
    // the view's numbering.
    EXPECT_THAT(NamesOf(view->Children()), ElementsAre("lifted", "decor", "group", "over", "-", "back"));
    EXPECT_THROW(view->ChildAt(6), std::out_of_range);

    const auto named = [](const char* name) {
        const Ref<Shape> shape = Make<Shape>();
        shape->name = name;
        return shape;
    };
    view->AddChildAt(named("mask"), 0);
    view->AddChild(named("front"));
    // Stack lists direct children in drawing order, so the group's shapes are absent and back lies
    // beneath decor despite its index of 5.
    EXPECT_THAT(NamesOf(view->Stack()), ElementsAre("mask", "back", "decor", "group", "front"));

    const Ref<Widget> lifted = view->Child("lifted");
    const int index = view->IndexOf(lifted);
    // Adding lifted to the view again must also return it to its group, beneath over, where the
    // group's 100 plus its own 5 give 105.
    Stage::Get().Root()->AddChild(lifted);
    view->AddChildAt(lifted, index);
    EXPECT_THAT(NamesOf(view->Child<Container>("group")->Stack()), ElementsAre("lifted", "over"));
    EXPECT_THAT(BoxOf(lifted), ElementsAre(105, 105, 9, 9));
    EXPECT_THROW(view->AddChild(Stage::Get().Root()), std::invalid_argument);
}

TEST_F(PackageTest, AnchorsFitATallScreen) {
    // The scale is 1080 / 720 = 1.5, which makes the root 720 by 1560 in design units, 280 taller
    // than the design. The 20 by 10 picture thus measures 30 by 15 pixels, centred at x = (1080 -
    // 30) / 2 = 525.
    Screen::SetResolution(1080, 2340);
    const Ref<Panel> view = Show(R"(<controller name="c" pages="a b"/>
        <image name="ground" src="dot" box="0 0 * *"/>
        <image name="natural" src="dot" box="c c"/>
        <use name="bar" src="button" box="20 1180 * 100" anchor="bottom"><on page="c=b" box="20 1080 * 200"/></use>)");
    EXPECT_THAT(BoxOf(view->Child("ground")), ElementsAre(0, 0, 1080, 2340));
    EXPECT_THAT(BoxOf(view->Child("natural")), ElementsAre(525, 1162.5, 30, 15));
    const Ref<Widget> face = view->Child<Panel>("bar")->Child("bg");
    // The bottom anchor shifts y by the extra 280: (1180 + 280) * 1.5 = 2190. The box of page b is
    // applied after the resize and gets the same shift: (1080 + 280) * 1.5 = 2040.
    EXPECT_THAT(BoxOf(face), ElementsAre(30, 2190, 1020, 150));
    view->ControllerAt(0)->SetSelectedPage("b");
    EXPECT_THAT(BoxOf(face), ElementsAre(30, 2040, 1020, 300));
}

TEST_F(PackageTest, PagesShowHideAndRestore) {
    const Ref<Panel> view = Show(R"(<controller name="c" pages="a b c"/>
        <shape name="spot" show="c=b,c"/>
        <use name="button" src="button" title.fontSize="40">
          <on page="c=b,c" title="Other" title.fontSize="10"/>
          <on page="c=c" title.fontSize="20" alpha="0.5"/>
        </use>)");
    const Ref<Controller> pages = view->ControllerAt(0);
    const Ref<Button> button = view->Child<Button>("button");
    const auto stateOn = [&](const char* page) {
        pages->SetSelectedPage(page);
        return std::tuple(view->Child("spot")->IsShown(), button->Title(),
                          button->Child<TextField>("title")->Style().size, button->Alpha());
    };
    // Both `on` entries match page c and the later one wins where they overlap, hence 20 and not
    // 10.
    EXPECT_EQ(stateOn("c"), std::tuple(true, "Other", 20, 0.5));
    EXPECT_EQ(stateOn("b"), std::tuple(true, "Other", 10, 1));
    // An unknown page name does not throw: no entry applies, so the kit's title and the font size
    // set on the `use` element come back.
    EXPECT_EQ(stateOn("unknown"), std::tuple(false, "OK", 40, 1));
    EXPECT_THROW(pages->SetSelectedIndex(3), std::out_of_range);
}

TEST_F(PackageTest, OwnAttributesWinOverLaterStylesOverEarlierOnes) {
    const Ref<Panel> view = Show("<text name='t' style='big small' lineGap='1'/>",
                                 "<style name='small' fontSize='12' lineGap='9'/>");
    const TextStyle& style = view->Child<TextField>("t")->Style();
    // Colour comes from big alone, size 12 from small because it is named after big, and the
    // element's own lineGap of 1 beats the 9 of small.
    EXPECT_EQ(std::tuple(style.color, style.size, style.lineSpacing), std::tuple(Color{1, 0, 0}, 12, 1));
}

TEST_F(PackageTest, ALoaderShowsItemsResourcesAndNothingElse) {
    const Ref<Loader> loader = Show("<loader name='l'/>")->Child<Loader>("l");
    loader->SetURL(Package::ItemURL("kit", "dot").value());
    EXPECT_EQ(loader->picture.slices, (Insets{4, 2, 4, 2}));
    loader->SetURL("UI/kit/dot");
    // The 2 to 1 picture is scaled to the width of 720, so it is 360 high and starts at (1280 -
    // 360) / 2 = 460.
    EXPECT_EQ(Drawn().at(0).rect, (Rect{0, 460, 720, 360}));

    loader->SetURL("ui://kit/nothing");
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(Logged("ui://kit/nothing"));
    EXPECT_FALSE(Package::ItemURL("kit", "nothing"));
}

TEST_F(PackageTest, AProgressBarFollowsItsValueAtAnyWidth) {
    const Ref<ProgressBar> bar = Show("<use name='p' src='progress' box='0 0 410 20' value='29'/>",
                                      R"(<component name="progress" kind="progress" size="110 20">
                                           <image name="bar" src="dot" box="5 5 * *"/><text name="title"/>
                                         </component>)")
                                     ->Child<ProgressBar>("p");
    // The margin of 5 is kept on both sides, so the full width is 410 - 10 = 400, and 29 percent
    // of that is 116.
    EXPECT_FLOAT_EQ(bar->Child("bar")->Width(), 116);
    EXPECT_EQ(bar->Child<TextField>("title")->Text(), "29%");

    // The second tween must replace the first, which would otherwise end later and bring the value
    // to 0. As 250 exceeds the maximum, the bar stops at 400.
    bar->TweenValue(0, 1);
    bar->TweenValue(250, 0.2f);
    Step(2);
    EXPECT_FLOAT_EQ(bar->Child("bar")->Width(), 400);
    bar->SetMax(0);
    EXPECT_FALSE(bar->Child("bar")->IsVisible());
}

// In time order: alpha from 0.2 to 0.3, position from 0.5 to 1.0, hiding at 1.1, and the mark at
// 1.2, which ends the run. The position tween has no `from` and starts where the coin is.
constexpr const char* kFlight = R"(<shape name="coin" box="10 10 5 5"/>
    <transition name="fly">
      <mark at="1.2" label="done"/>
      <tween target="coin" prop="position" at="0.5" for="0.5" to="0 0" ease="linear" label="go" endLabel="land"/>
      <tween target="coin" prop="alpha" at="0.2" for="0.1" from="0" to="1"/>
      <set target="coin" at="1.1" visible="false"/>
    </transition>)";

TEST_F(TransitionTest, RunsToAReplacedValueAndCallsItsHooksInOrder) {
    const Ref<Panel> view = Show(kFlight);
    const Ref<Widget> coin = view->Child("coin");
    const Ref<Transition> fly = view->TransitionAt(0);
    for (const char* label : {"done", "land", "go"}) fly->SetHook(label, Say(label));
    EXPECT_THROW(fly->SetHook("other", {}), std::invalid_argument);
    fly->SetValue("land", {110, 210});

    fly->Play(Say("complete"));
    // Play applies the alpha tween's `from` at once, 0.2 seconds before that tween begins.
    EXPECT_EQ(coin->Alpha(), 0);
    Step(0.75);
    // At 0.75 the linear tween is half done: 10 + (110 - 10) / 2 = 60.
    EXPECT_NEAR(coin->X(), 60, 4);
    EXPECT_EQ(TakeHeard(), "go");
    Step(1);
    EXPECT_EQ(TakeHeard(), "land done complete");
    EXPECT_EQ(coin->Position(), (Vec2{110, 210}));
    EXPECT_FALSE(coin->IsVisible() || fly->IsPlaying());
}

TEST_F(TransitionTest, RestartingDropsTheFirstRunAndKeepsThePace) {
    const Ref<Transition> fly = Show(kFlight)->TransitionAt(0);
    fly->Play(Say("first"));
    Step(0.5);
    fly->Play(Say("second"));
    Step(1.1);
    // The first run would have completed at 1.2, and 1.6 seconds have passed since it began. The
    // second is at 1.1 of its 1.2, so a clock running at double pace would be heard here.
    EXPECT_EQ(heard, "");
    Step(0.2);
    EXPECT_EQ(heard, "second");
}

TEST_F(TransitionTest, AHookMayDisposeTheComponent) {
    // The test and the hook hold the view weakly; a strong reference in the hook would keep the
    // view alive through its own transition.
    Weak<Panel> view = Show(kFlight);
    view->TransitionAt(0)->SetHook("go", {ProcessOwner(), [view] { view->Dispose(); }});
    view->TransitionAt(0)->SetHook("land", Say("land"));
    view->TransitionAt(0)->Play(Say("complete"));
    Step(2);
    EXPECT_FALSE(view);
    EXPECT_EQ(heard, "");
}

TEST_F(TransitionTest, AnAutomaticLoopRepeatsUntilStopped) {
    const Ref<Transition> spin = Show(R"(<transition name="spin" auto="true" loop="true">
        <tween prop="rotation" from="0" to="360" for="1" endLabel="lap"/></transition>)")
                                     ->FindTransition("spin");
    spin->SetHook("lap", Say("lap"));
    // `auto` starts the run without Play. Laps end at 1 and 2 seconds, so two are heard by 2.5.
    Step(2.5);
    spin->Stop();
    Step(2);
    EXPECT_EQ(heard, "lap lap");
}

}  // namespace
}  // namespace platform
