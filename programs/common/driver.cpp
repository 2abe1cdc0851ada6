/*
 * Operates the app much as a player would: it finds open views and their widgets by path, posts
 * pointer, key and text events, and can close greeting views as they appear. A path begins with a
 * view's name and continues below that view's base widget; of several views with one name, the
 * newest is taken. Tap, Type and PressKey run a frame after each event they post, whereas
 * PointerDown, PointerMove and PointerUp only post, and leave running frames to the caller.
 */
#include "programs/common/driver.h"

#include <algorithm>
#include <stdexcept>

#include "app/shell/common/common_init_ctrl.h"
#include "framework/ui/ui_mgr.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/texture.h"
#include "platform/toolkit/stage.h"

namespace programs {
namespace {

using namespace Astrolith;
using Kind = InputEvent::Kind;

// Gives an empty list while there is no manager, so that callers need no check of their own.
std::vector<Ref<BaseUI>> OpenViews() {
    const Ref<UIMgr> manager = UIMgr::Existing();
    return manager ? manager->OpenViews() : std::vector<Ref<BaseUI>>();
}

// `find` is the way to look below the view: Find passes FindWidget and Tap passes RevealWidget.
Ref<Widget> Resolve(std::string_view path, Ref<Widget> (*find)(const Ref<Panel>&, std::string_view)) {
    const std::string_view view = path.substr(0, path.find('/'));
    // "Shop/list/buy" splits into "Shop" and "list/buy". Without a slash the view takes the whole
    // path, and the minimum keeps the start inside the string, so this part is empty.
    const std::string_view below = path.substr(std::min(view.size() + 1, path.size()));
    const Ref<Widget> widget = find(Driver::View(view)->baseUI, below);
    if (!widget) throw std::invalid_argument(Format("there is no widget {0}", path));
    return widget;
}

/// Its path in the newest view that holds it, or from the stage's root.
std::string NameOf(const Ref<Widget>& widget) {
    const std::vector<Ref<BaseUI>> views = OpenViews();
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        if (const auto path = PathOf(widget, (*view)->baseUI))
            return Format("{0}/{1}", (*view)->uiName, *path);
    }
    return PathOf(widget, Stage::Get().Root()).value_or(widget->name);
}

// The state behind CloseGreetings, one for the process: the names to close, and the object under
// which the poll handler is registered.
struct Greeter : ProcessWide<Greeter> {
    Ref<Object> owner = Make<Object>();
    std::vector<std::string> greetings;
};

void PostAndStep(InputEvent event) {
    Input::Get().Post(std::move(event));
    Engine::Get().StepFrame();
}

}  // namespace

std::vector<std::string> Driver::Views() {
    std::vector<std::string> names;
    for (const Ref<BaseUI>& view : OpenViews()) names.push_back(view->uiName);
    return names;
}

Ref<BaseUI> Driver::View(std::string_view name) {
    const std::vector<Ref<BaseUI>> views = OpenViews();
    // The list runs from oldest to newest, so the search goes backwards.
    const auto newest = std::find_if(views.rbegin(), views.rend(),
                                     [&](const Ref<BaseUI>& view) { return view->uiName == name; });
    if (newest == views.rend()) throw std::invalid_argument(Format("no view {0} is open", name));
    return *newest;
}

std::vector<WidgetReport> Driver::Tree(std::string_view view) {
    return DescribeWidgets(View(view)->baseUI);
}

Ref<Widget> Driver::Find(std::string_view path) {
    return Resolve(path, FindWidget);
}

void Driver::Tap(std::string_view path) {
    const Ref<Widget> widget = Resolve(path, RevealWidget);
    if (!IsOnShow(widget)) throw std::invalid_argument(Format("the widget {0} is not visible", path));
    const Vec2 centre = widget->ScreenRect().Center();
    // What the widget holds takes the touch for it, and so does what holds it.
    const Ref<Widget> hit = Stage::Get().HitTest(centre);
    // A label inside the button, or the button around a label, counts as the target; only an
    // unrelated widget in front is refused. When nothing is hit, the tap still goes ahead.
    if (hit && !IsWithin(hit, widget) && !IsWithin(widget, hit))
        throw std::invalid_argument(Format("{0} is covered by {1}", path, NameOf(hit)));
    // Press and release get a frame each, so the app runs once with the pointer down.
    PostAndStep({.kind = Kind::PointerDown, .position = centre});
    PostAndStep({.kind = Kind::PointerUp, .position = centre});
}

void Driver::PointerDown(Vec2 position) {
    Input::Get().Post({.kind = Kind::PointerDown, .position = position});
}

void Driver::PointerMove(Vec2 position) {
    Input::Get().Post({.kind = Kind::PointerMove, .position = position});
}

void Driver::PointerUp() {
    // A release brings no position of its own, so it happens where the pointer was last posted.
    Input::Get().Post({.kind = Kind::PointerUp, .position = Input::Get().LastPostedPosition()});
}

void Driver::Type(std::string text) {
    if (!Stage::Get().Focus()) throw std::logic_error("no input has the focus");
    PostAndStep({.kind = Kind::Text, .text = std::move(text)});
}

void Driver::PressKey(Key key) {
    PostAndStep({.kind = Kind::KeyDown, .key = key});
}

// Goes straight to the dispatcher, without an input event and without running a frame.
void Driver::Open(std::uint32_t id) {
    UICtrlDispatcher::Instance()->Dispatch(id);
}

void Driver::SaveScreenshot(const std::string& file) {
    WriteFileAtomically(file, TextOf(Display::Get().Capture()->EncodePng()));
}

void Driver::CloseGreetings(std::vector<std::string> greetings) {
    Greeter& greeter = Greeter::Get();
    greeter.greetings = std::move(greetings);
    // Watched frame by frame, which outlasts a restart of the app inside the process.
    Engine::Get().onPoll.Add(greeter.owner, [] {
        // Until the controller is offering, views with a listed name are left open.
        if (!ProjectApp::CommonInitCtrl::IsOffering()) return;
        // The loop runs over a list of its own, so closing a view does not disturb it.
        for (const Ref<BaseUI>& view : OpenViews()) {
            if (std::ranges::count(Greeter::Get().greetings, view->uiName) != 0) view->CtrlCloseUI();
        }
    });
}

}  // namespace programs
