/*
 * Renders one component of a UI package to a PNG file. Preview sets the screen, builds the
 * component, puts it on the stage, fills its lists, applies the chosen pages and transitions, runs
 * the engine for the asked time and captures the display. What cannot be found throws, and main
 * turns that into one line on standard error and status 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/base/files.h"
#include "platform/base/process.h"
#include "platform/base/text.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "platform/engine/texture.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/inspection.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/package.h"
#include "platform/toolkit/shape.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/transition.h"

namespace {

using namespace platform;

constexpr Vec2 kDesignSize{720, 1280};
constexpr Color kGround = Color::FromRgb(0x1d0b45);

// Pages and transitions are applied in the order given, all pages before the first transition.
struct Options {
    std::string component;
    std::string output;
    std::string size = "720x1280";
    std::vector<std::string> pages;
    std::vector<std::string> transitions;
    double seconds = 2;
};

/// Splits "a/b/name" into the panel at "a/b" and the name.
std::pair<Ref<Panel>, std::string> Locate(const Ref<Panel>& root, const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash the name belongs to the root itself: "state" gives the root and "state".
    if (slash == path.npos) return {root, path};
    const Ref<Panel> panel = FindWidget(root, path.substr(0, slash)).As<Panel>();
    if (!panel) throw std::invalid_argument("there is no component at " + path.substr(0, slash));
    return {panel, path.substr(slash + 1)};
}

// "header/state=open" selects page "open" of the controller "state" in the child "header".
void SelectPage(const Ref<Panel>& root, const std::string& choice) {
    const std::vector<std::string> sides = Split(choice, '=');
    const auto [panel, name] = Locate(root, sides.front());
    const Ref<Controller> controller = panel->FindController(name);
    if (!controller) throw std::invalid_argument("there is no controller " + sides.front());
    controller->SetSelectedPage(sides.back());
    // The selection is read back, so that a page that did not take effect is an error and not a
    // picture of another page.
    if (controller->SelectedPage() != sides.back()) throw std::invalid_argument("there is no page " + choice);
}

// Only starts the transition; the Step in Preview moves it on. With --at 0.5, a transition of one
// second is caught half way.
void PlayTransition(const Ref<Panel>& root, const std::string& path) {
    const auto [panel, name] = Locate(root, path);
    const Ref<Transition> transition = panel->FindTransition(name);
    if (!transition) throw std::invalid_argument("there is no transition " + path);
    transition->Play();
}

// Gives each list that has an item template its preview count of items, down the whole tree. The
// list is filled before the descent, so that where it is a panel too, its new items are visited as
// well.
void FillLists(const Ref<Widget>& widget) {
    if (const Ref<List> list = widget.As<List>(); list && list->GetOptions().item) {
        list->SetItemCount(list->GetOptions().previewCount);
    }
    if (const Ref<Panel> panel = widget.As<Panel>()) {
        for (const Ref<Widget>& child : panel->Children()) FillLists(child);
    }
}

/// A whole screen fills the stage as a view does; anything smaller stands in the middle.
void PutOnStage(const Ref<Panel>& component) {
    Stage::Get().SetDesignSize(kDesignSize);
    const Ref<Panel> root = Stage::Get().Root();
    // Added before the component, so that it lies beneath it.
    const Ref<Shape> ground = Make<Shape>();
    ground->DrawRect(root->Size(), 0, kGround, kGround);
    root->AddChild(ground);

    // The resize comes before the centring, which then puts a whole screen at 0,0. On a 720x1280
    // root, a 200x100 component keeps its size and stands at 260,590.
    if (component->Size() == kDesignSize) component->SetSize(root->Size());
    component->SetPosition((root->Size() - component->Size()) / 2);
    root->AddChild(component);
}

void Preview(const Options& options) {
    const auto [width, height] = Screen::ParseResolution(options.size);
    Screen::SetResolution(width, height);
    // "Lobby/Button" means the component "Button" of the package "Lobby", which must be added
    // before anything is created from it.
    const std::vector<std::string> names = Split(options.component, '/');
    Package::Add("UI/" + names.front());
    const Ref<Panel> component = Package::Create(names.front(), names.back()).As<Panel>();
    if (!component) throw std::invalid_argument("there is no component " + options.component);

    PutOnStage(component);
    FillLists(component);
    for (const std::string& page : options.pages) SelectPage(component, page);
    for (const std::string& transition : options.transitions) PlayTransition(component, transition);
    Engine::Get().Step(options.seconds);
    WriteFileAtomically(options.output, TextOf(Display::Get().Capture()->EncodePng()));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws one component of a UI package into a PNG.", "pelmora-preview");
    app.add_option("component", options.component, "PACKAGE/COMPONENT")->required();
    app.add_option("output", options.output, "The PNG file to write")->required();
    // Checked during the parse, so a bad size is reported as a usage error. CLI11 takes an empty
    // string from a check as acceptance and other text as the message.
    app.add_option("--size", options.size, "The phone's screen, WxH")
        ->check([](const std::string& text) {
            try {
                Screen::ParseResolution(text);
                return std::string();
            } catch (const std::invalid_argument& error) {
                return std::string(error.what());
            }
        })
        ->capture_default_str();
    // Each --page takes a single value. Otherwise the option, being a vector, would also swallow
    // the positional arguments after it, as in "--page state=open Lobby/Button out.png".
    app.add_option("--page", options.pages, "Selects a page: [CHILD/]CONTROLLER=PAGE")
        ->allow_extra_args(false);
    app.add_option("--play", options.transitions, "Plays [CHILD/]TRANSITION")->allow_extra_args(false);
    app.add_option("--at", options.seconds, "Seconds to run before drawing")
        ->check(CLI::Range(0.0, 600.0))
        ->capture_default_str();
    // Returns from main itself on --help or a usage error, before the preview starts.
    CLI11_PARSE(app, argc, argv);

    int status = 0;
    try {
        Preview(options);
    } catch (const std::exception& error) {
        std::cerr << "pelmora-preview: " << error.what() << '\n';
        status = 1;
    }
    TearDownProcess();
    return status;
}
