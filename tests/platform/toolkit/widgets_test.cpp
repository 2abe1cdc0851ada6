/*
 * Checks how widgets react to touches, keys, text changes and scrolling. Tests build a view with
 * Show, send input through Tap, Drag or Post, and then compare the words in `heard`, the boxes on
 * screen or the draw commands. ListTest adds a 300 by 500 list whose rows show their index, whose
 * clicks append that index to `heard` and whose renderer calls are counted. Row heights of 100
 * make most scroll positions easy to derive by hand.
 */
#include "platform/base/format.h"
#include "platform/engine/scene_object.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/inspection.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/shape.h"
#include "platform/toolkit/text_input.h"
#include "tests/platform/toolkit/toolkit_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using TouchTest = ToolkitTest;
using TextFieldTest = ToolkitTest;

TEST_F(TouchTest, OnlyWhatShowsSomethingStopsATouch) {
    // The floor stays on the stage while each cover is shown above it, even though Show reloads
    // the package. It hears a tap just when the cover lets it through.
    const Ref<Panel> below = Show("<shape name='floor'/>");
    SayOnClick(below->Child("floor"));
    const std::pair<const char*, bool> covers[] = {
        {"", false},
        {"<text text='A watermark'/>", false},
        {"<loader/>", false},
        {"<image src='dot' box='0 0 * *' touch='false'/>", false},
        {"<image src='dot' box='0 0 * *' effect='twinkle'/>", false},
        {"<group box='0 0 9 9' clip='true'><shape fill='#000' box='0 0 720 1280'/></group>", false},
        {"<use src='button' box='0 0 * *' opaque='false'/>", false},
        {"<use src='button' box='0 0 * *' enabled='false'/>", true},
        {"<image src='dot' box='0 0 * *'/>", true},
        {"<shape fill='#000000c0' box='0 0 200 200' scale='10'/>", true},
        {"<group opaque='true'/>", true},
    };
    for (const auto& [content, stops] : covers) {
        const Ref<Panel> above = Show(content);
        // This point is outside the 9 by 9 clipping group, so the large shape in it does not
        // count. It is inside the 200 by 200 shape only once the scale of 10 is applied.
        Tap({360, 640});
        EXPECT_EQ(TakeHeard(), stops ? "" : "floor") << content;
        // Without this the cover would remain and could stop the taps meant for the next case.
        above->Dispose();
    }
}

TEST_F(TouchTest, AClickBubblesUnlessItIsAbandonedOrDisabled) {
    const Ref<Panel> view =
        Show("<group name='group'><use name='button' src='button' box='100 100'/></group>");
    const Ref<Widget> button = view->Child("button");
    for (const Ref<Widget>& widget : {button, view->Child("group"), Ref<Widget>(view)}) SayOnClick(widget);

    // The pressed button shrinks away from under this point, and is clicked all the same.
    PointerDown({101, 101});
    EXPECT_FLOAT_EQ(Drawn().at(0).paint.transform.a, 0.95f);
    PointerUp();
    EXPECT_EQ(TakeHeard(), "button group view");

    // The button ends at y = 200, so a release at 600 is off it but still within the group: the
    // click goes to what both ends of the gesture share, the group and then the view.
    Drag({150, 150}, {150, 600});
    PointerUp();
    EXPECT_EQ(TakeHeard(), "group view");

    button->SetEnabled(false);
    // A disabled button still takes the touch, so neither it nor its parents hear a click.
    Tap({150, 150});
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_TRUE(Drawn().at(0).paint.grey);
}

TEST_F(TouchTest, AHandlerMayThrowOrDisposeItsView) {
    struct RowController : Object {
        Ref<Widget> ui;
    };
    Weak<Object> controller;
    {
        const Ref<Panel> view =
            Show("<use name='bad' src='button'/><use name='close' src='button' box='0 200'/>");
        const Ref<RowController> attached = Make<RowController>();
        // This closes a cycle: the view owns the button, the button its attachment, and the
        // attachment the view through `ui`. Once the block ends only weak `controller` is left in
        // the test, so it can empty only if Dispose breaks the cycle.
        controller = view->Child("close")->attachment = attached;
        attached->ui = view;
        SayOnClick(view);
        view->Child("bad")->onClick.Add([] { throw std::runtime_error("broken"); });
        // The handler goes on using the view and its children after disposing it, which must still
        // work while it holds a reference.
        view->Child("close")->onClick.Add(attached, [view] {
            view->Dispose();
            view->Child<Button>("bad")->SetTitle("still usable");
        });
    }
    // The exception is collected rather than passed on, and the click still bubbles to the view.
    Tap({50, 50});
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_EQ(TakeHeard(), "view");

    // Here the view is disposed before the click reaches it, so "view" is not heard.
    Tap({50, 250});
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_FALSE(controller);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(TouchTest, TogglesAndTabsChangeBeforeTheirHandlersRun) {
    const Ref<Panel> view = Show(R"(<controller name="tabs" pages="a b"/>
        <use name="a" src="button" selects="tabs=a"/>
        <use name="b" src="button" box="200 0" selects="tabs=b"/>
        <use name="switch" src="button" box="400 0" mode="toggle"/>)");
    for (const Ref<Widget>& button : view->Children()) {
        button->onClick.Add(view, [this](const Ref<Widget>& sender) {
            // Reading the page inside the handler shows that the selection has changed before the
            // handler is called.
            heard += sender.Cast<Button>()->FindController("selected")->SelectedPage() + " ";
        });
    }
    EXPECT_TRUE(view->Child<Button>("a")->IsSelected());
    // The second tap on tab b leaves it selected, while the second tap on the toggle switches it
    // off: yes yes, then yes no.
    for (const float x : {250.0f, 250.0f, 450.0f, 450.0f}) Tap({x, 50});
    EXPECT_EQ(heard, "yes yes yes no ");
    EXPECT_EQ(view->ControllerAt(0)->SelectedPage(), "b");
    EXPECT_FALSE(view->Child<Button>("a")->IsSelected());
}

TEST_F(TouchTest, WindowsStackByTheirSortingOrder) {
    // The window with order 0 is shown last, so the order of showing alone would put it on top
    // instead of 7.
    for (const int order : {2, 7, 0}) {
        const Ref<Window> window = Make<Window>();
        window->name = std::to_string(order);
        window->sortingOrder = order;
        window->Show();
        SayOnClick(window);
    }
    Tap({700, 1200});
    EXPECT_EQ(heard, "7");
}

TEST_F(TouchTest, AWrappedObjectGoesWithItsShape) {
    const Ref<Panel> view = Show("<shape name='stand'/>");
    const Ref<SceneObject> egg = SceneObject::Create("egg");
    view->Child<Shape>("stand")->Wrap(egg);
    view->Dispose();
    Step();
    EXPECT_TRUE(egg->IsDestroyed());
}

TEST_F(TextFieldTest, MarkupIsReadOnlyWhereItIsAskedFor) {
    const Ref<Panel> view =
        Show("<text name='plain'/><richtext name='rich' text='[color=#ff0000]{name=Ann}[/color] {cnt}'/>");
    const std::string hostile = "[color=#00ff00]{cnt}[/color][[";
    view->Child<TextField>("plain")->SetText(hostile);
    EXPECT_EQ(view->Child<TextField>("plain")->ShownText(), hostile);

    const Ref<TextField> rich = view->Child<TextField>("rich");
    // A variable with a default shows that default, and one without a value stays as written.
    EXPECT_EQ(rich->ShownText(), "Ann {cnt}");
    rich->SetVariable("name", hostile);
    rich->SetVariable("cnt", "3");
    // The value of a variable is inserted literally: its tags and its {cnt} are not read again,
    // although {cnt} in the field's own text becomes 3.
    EXPECT_EQ(rich->ShownText(), hostile + " 3");
    const std::vector<TextLayout::Glyph> glyphs = Drawn().at(1).text->Glyphs();
    // The last character of the inserted value takes the red of the surrounding tag. After it come
    // the space and, at size() + 1, the 3, which lies outside the tag and is white.
    EXPECT_EQ(glyphs.at(hostile.size() - 1).color, (Color{1, 0, 0}));
    EXPECT_EQ(glyphs.at(hostile.size() + 1).color, Color::White());

    // Tags that are unmatched, unknown or cut off are shown as typed.
    rich->SetText("[/color][color=nonsense][b][color=");
    EXPECT_EQ(rich->ShownText(), rich->Text());
}

TEST_F(TextFieldTest, LayoutIsKeptUntilSomethingChanges) {
    const Ref<TextField> text = Show("<text name='t' box='0 0 100 40' text='1'/>")->Child<TextField>("t");
    // Holding the first layout lets the comparison below test for the very same object, not an
    // equal one.
    const Ref<TextLayout> first = Drawn().at(0).text;
    text->SetText("1");
    text->SetX(40);
    EXPECT_EQ(Drawn().at(0).text, first);

    text->SetText("A text that is too long");
    EXPECT_LE(Drawn().at(0).text->Size().x, 100.5f);
}

TEST_F(TextFieldTest, AGrowingTextStaysCentredBesideItsIcon) {
    const Ref<Panel> view = Show(R"(<text name="alone" box="c 0 100 40" fit="grow"/>
        <group layout="row" gap="10"><image name="icon" src="dot"/><text name="t" box="0 0 9 40" fit="grow"/></group>)");
    // Both texts grow past 100 pixels after the layout was first made, so the centring has to be
    // worked out again.
    for (const char* name : {"alone", "t"}) view->Child<TextField>(name)->SetText("1,234,567,890");
    const Rect icon = view->Child("icon")->ScreenRect();
    const Rect text = view->Child("t")->ScreenRect();
    EXPECT_GT(text.width, 100);
    EXPECT_NEAR(text.x, icon.Right() + 10, 0.01);
    // Icon, gap and text are centred as one: the space left of the icon equals the space right of
    // the text.
    EXPECT_NEAR(icon.x, 720 - text.Right(), 0.01);
    EXPECT_NEAR(view->Child("alone")->ScreenRect().Center().x, 360, 0.01);
}

TEST_F(TextFieldTest, AnInputEditsWholeCharactersWhileItHasTheKeyboard) {
    const Ref<TextInput> input =
        Show("<input name='i' box='0 0 400 60' maxLength='5'/>")->Child<TextInput>("i");
    const auto type = [this](const char* text) { Post({.kind = InputEvent::Kind::Text, .text = text}); };
    const auto press = [this](Key key) { Post({.kind = InputEvent::Kind::KeyDown, .key = key}); };

    // The field has no keyboard focus before the tap, so this text is dropped.
    type("unheard");
    Tap({300, 30});
    // The line break is dropped, leaving aéüb with the caret at the end. Left and Backspace remove
    // ü, then Left and Delete remove é, each as one character although UTF-8 stores it in two
    // bytes.
    type("aé\nüb");
    for (const Key key : {Key::Left, Key::Backspace, Key::Left, Key::Delete}) press(key);
    EXPECT_EQ(input->Text(), "ab");
    // With ab already there, a maximum of 5 leaves room for three characters, which go in at the
    // caret after a.
    type("123456");
    EXPECT_EQ(input->Text(), "a123b");

    // A tap at the left edge puts the caret first: Backspace finds nothing to remove and Delete
    // takes the a.
    Tap({1, 30});
    press(Key::Backspace);
    press(Key::Delete);
    // Hiding the field gives up the keyboard, so the x is ignored.
    input->SetVisible(false);
    type("x");
    EXPECT_EQ(input->Text(), "123b");
}

TEST_F(TextFieldTest, TheCaretOfAnEmptyFieldStandsBeforeItsPromptNotInsideIt) {
    // "Tap to type" is wider than 100 pixels: a caret that is right of these is inside it.
    for (const auto& [align, rightmost] : {std::pair("left", 4), {"center", 150}, {"right", 300}}) {
        const Ref<TextInput> input =
            Show(Format("<input name='i' box='0 0 400 60' align='{0}' prompt='Tap to type'/>", align))
                ->Child<TextInput>("i");
        Tap({200, 30});
        const Rect empty = input->CaretRect();
        EXPECT_LE(empty.Right(), rightmost) << align;
        EXPECT_GE(empty.x, 0) << align;

        Post({.kind = InputEvent::Kind::Text, .text = "ab"});
        EXPECT_GT(input->CaretRect().x, empty.Right()) << align;
    }
}

class ListTest : public ToolkitTest {
protected:
    /// 300 by 500 at the top left; its rows show their index.
    Ref<List> ShowList(const std::string& attributes) {
        const Ref<List> list =
            Show("<list name='list' box='0 0 300 500' " + attributes + "/>")->Child<List>("list");
        // The row component needs a text child named "title", as the kit's button and row both
        // have.
        list->itemRenderer = {
            list, [this](int index, const Ref<Widget>& row) {
                row.Cast<Panel>()->Child<TextField>("title")->SetText(std::to_string(index));
                ++renders;
            }};
        // The handler is stored in the list itself, so it keeps a weak reference; a strong one
        // would make the list own itself.
        list->onClickItem.Add(list, [this, weak = Weak<List>(list)](const Ref<Widget>& row) {
            heard += std::to_string(weak->ItemIndexOf(row));
        });
        return list;
    }

    int renders = 0;
};

TEST_F(ListTest, ADragScrollsCoastsAndIsNoClick) {
    const Ref<List> list = ShowList("item='button'");
    list->SetItemCount(100);
    const Ref<ScrollPane> scroll = list->Scroll();
    Drag({150, 450}, {150, 150});
    EXPECT_FLOAT_EQ(scroll->Position(), 300);
    PointerUp();
    Step(0.2);
    // The drag ended at 300, so anything beyond it comes from the speed at release.
    EXPECT_GT(scroll->Position(), 450);

    // A tap on a coasting list stops it and is not passed on as a click.
    Tap({150, 250});
    const float caught = scroll->Position();
    Step(1);
    EXPECT_EQ(scroll->Position(), caught);
    EXPECT_EQ(heard, "");
    // A height of 500 shows at most six rows of 100, each with a background and a title, so rows
    // out of view are not drawn.
    EXPECT_LE(Drawn().size(), 12u);

    // The position is clamped to the end, 100 * 100 - 500 = 9500. Moving by 5 pixels is still a
    // click, and 9500 + 445 lies in row 99.
    scroll->SetPosition(1e9f);
    Drag({150, 450}, {155, 445});
    PointerUp();
    EXPECT_EQ(heard, "99");
}

TEST_F(ListTest, ItSpringsBackFromItsEndsAndFollowsTheWheel) {
    const Ref<List> list = ShowList("item='row' gap='10' padding='20'");
    list->SetItemCount(6);
    // Six rows, five gaps and the padding at both ends take 600 + 50 + 40 = 690, which is 190 more
    // than the list's height.
    EXPECT_EQ(list->Scroll()->Range(), 190);
    Drag({150, 50}, {150, 450});
    EXPECT_LT(list->Scroll()->Position(), 0);
    PointerUp();
    Step(2);
    EXPECT_EQ(list->Scroll()->Position(), 0);

    Post({.kind = InputEvent::Kind::Wheel, .position = {9, 9}, .wheel = -9});
    Step(2);
    EXPECT_EQ(list->Scroll()->Position(), 190);
    // Two rows fit without scrolling, so the position returns to 0 and row 1 starts at 20 + 100 +
    // 10 = 130.
    list->SetItemCount(2);
    EXPECT_THAT(BoxOf(list->RowAt(1)), ElementsAre(0, 130, 300, 100));
    Tap({5, 140});
    EXPECT_EQ(heard, "1");
}

TEST_F(ListTest, PagesSnap) {
    const Ref<List> list = ShowList("item='row' flow='right' scroll='pages'");
    list->SetItemCount(3);
    list->Scroll()->onScrollEnd.Add(Say("end"));
    for (const auto& [distance, page] : {std::pair{-30.0f, 0}, {-100.0f, 1}, {40.0f, 1}, {100.0f, 0}}) {
        Drag({150, 250}, {150 + distance, 250});
        // Resting before the release removes the speed, so the distance alone picks the page. Each
        // case starts from the page the one before it ended on: 40 is too short to leave page 1,
        // and 100 is enough to go back to 0.
        Step(0.3);
        PointerUp();
        Step(2);
        EXPECT_EQ(list->Scroll()->Position(), 300 * page) << distance;
        EXPECT_EQ(list->FirstItemInView(), page);
        EXPECT_EQ(TakeHeard(), "end");
    }
}

TEST_F(ListTest, AVirtualListHoldsAndRendersOnlyWhatComesIntoView) {
    const Ref<List> list = ShowList("item='row'");
    list->MakeVirtual();
    list->SetItemCount(10'000);
    list->Scroll()->SetPosition(50);
    // Rows 0 to 4 fill the list at position 0, and moving to 50 brings in row 5: six calls, so
    // rows that stay in view are not rendered again.
    EXPECT_EQ(renders, 6);

    // The jumps go near and far, past the end and back to the start, so rows are needed for quite
    // different indices and must show the right text each time.
    for (const float position : {777'720.0f, 777'490.0f, 1e9f, 0.0f, 500'000.0f}) {
        list->Scroll()->SetPosition(position);
        ASSERT_THAT(list->ChildCount(), testing::AnyOf(5, 6));
        for (const Ref<Widget>& row : list->Children()) {
            const int index = list->ItemIndexOf(row);
            EXPECT_EQ(row.Cast<Panel>()->Child<TextField>("title")->Text(), std::to_string(index));
            EXPECT_EQ(row->ScreenRect().y, index * 100 - list->Scroll()->Position());
        }
    }
    list->SetItemCount(2);
    EXPECT_EQ(list->ChildCount(), 2);
    EXPECT_EQ(list->Scroll()->Position(), 0);
}

TEST_F(ListTest, WrappedRowsLieAlikeWhetherVirtualOrNot) {
    for (const bool isVirtual : {false, true}) {
        const Ref<List> list = ShowList("item='button' flow='wrap' gap='20 10'");
        list->SetSize({500, 500});
        if (isVirtual) list->MakeVirtual();
        list->SetItemCount(12);
        // Two buttons and the gap of 20 take 420 of 500, and a third does not fit. The line is
        // centred with 40 on each side, so row 3, second in the second line, is at 40 + 200 + 20 =
        // 260 and 100 + 10 = 110.
        EXPECT_THAT(BoxOf(list->RowAt(3)), ElementsAre(260, 110, 200, 100));
        EXPECT_EQ(list->Scroll()->Range(), 150);
    }
}

TEST_F(ListTest, ADragOnAFullInnerListMovesTheOuterOneWhoseRowsMayGrow) {
    const Ref<List> outer =
        Show("<list name='outer' item='section' box='0 0 300 500'/>",
             "<component name='section' size='300 100'><list name='inner' item='row'/></component>")
            ->Child<List>("outer");
    outer->itemRenderer = [](int, const Ref<Widget>& section) {
        section.Cast<Panel>()->Child<List>("inner")->SetItemCount(4);
        // The section is declared 100 high and grows here to hold its four inner rows. The inner
        // list then has nothing to scroll and leaves the drag to the outer one: row 1 moves from
        // 400 to 200.
        section->SetSize({300, 400});
    };
    outer->SetItemCount(2);
    Drag({150, 300}, {150, 100});
    EXPECT_FLOAT_EQ(outer->RowAt(1)->ScreenRect().y, 200);
}

TEST_F(ListTest, PathsNameVisibleWidgetsAndReachAnyRow) {
    const Ref<Panel> view = Show(R"(<image src="dot"/><text name="hidden" visible="false"/>
        <group enabled="false"><use name="go" src="button" box="400 0"/></group>
        <list name="list" item="row" box="0 0 300 100"/>)");
    view->Child<List>("list")->MakeVirtual();
    view->Child<List>("list")->SetItemCount(500);
    // Finding does not scroll, and row 321 of this virtual list is not in view yet. Revealing
    // scrolls to it, but fails for 500 because the last index is 499.
    EXPECT_FALSE(FindWidget(view, "list/321/title"));
    EXPECT_FALSE(RevealWidget(view, "list/500"));
    EXPECT_THAT(BoxOf(RevealWidget(view, "list/321/title")), ElementsAre(0, 0, 300, 100));

    std::vector<std::string> lines;
    for (const WidgetReport& report : DescribeWidgets(view)) {
        lines.push_back(report.path + (report.enabled ? "" : " off") +
                        (report.text ? " '" + *report.text + "'" : ""));
    }
    // The unnamed group adds no step to the path, yet its disabled state reaches the button and
    // its children. The unnamed image and the hidden text are left out, and the list has room for
    // just the row revealed above.
    EXPECT_THAT(lines, ElementsAre("go off 'OK'", "go/bg off", "go/title off 'OK'", "list", "list/321",
                                   "list/321/title ''"));
}

}  // namespace
}  // namespace platform
