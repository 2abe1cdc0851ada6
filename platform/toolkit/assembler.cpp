/*
 * Turns a blueprint into a panel with its children, controllers and transitions, and keeps the
 * widgets matching the selected controller pages. `Assemble` runs a one-use `Assembler`; a child
 * that names another blueprint goes through `Assemble` again, so it is complete before its parent
 * touches it. Values reach widgets as `Assignment`s, each a path to follow and a setting to apply.
 * `PageRules` collects the page-dependent nodes during the build and runs again whenever a
 * controller changes.
 */
#include <algorithm>

#include "platform/base/format.h"
#include "platform/toolkit/blueprint.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/group.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/package.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/shape.h"
#include "platform/toolkit/text_input.h"
#include "platform/toolkit/transition.h"

namespace platform {
namespace {

Ref<Widget> MakePlain(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Image:
            return Make<Image>();
        case WidgetKind::Loader:
            return Make<Loader>();
        case WidgetKind::Shape:
            return Make<Shape>();
        case WidgetKind::Text:
            return Make<TextField>();
        case WidgetKind::RichText:
            return Make<RichTextField>();
        case WidgetKind::Input:
            return Make<TextInput>();
        case WidgetKind::Group:
            return Make<Group>();
        case WidgetKind::List:
            return Make<List>();
        case WidgetKind::Button:
            return Make<Button>();
        case WidgetKind::Progress:
            return Make<ProgressBar>();
        case WidgetKind::Panel:
            break;
    }
    return Make<Panel>();
}

// A class registered for the blueprint's url takes precedence over the built-in one. Button and
// Progress are checked because their attributes cast the widget to those classes; for other kinds
// whatever panel the creator returns is accepted.
Ref<Panel> MakeComponent(const Blueprint& blueprint) {
    const WidgetKind kind = blueprint.root.kind;
    const WidgetFactory::Creator creator = WidgetFactory::Find(blueprint.url);
    if (!creator) return MakePlain(kind).Cast<Panel>();

    Ref<Panel> made = creator();
    if ((kind == WidgetKind::Button && !made.As<Button>()) ||
        (kind == WidgetKind::Progress && !made.As<ProgressBar>())) {
        throw PackageError(Format("{0}: the class registered for \"{1}\" is of another kind", blueprint.where,
                                  blueprint.name));
    }
    return made;
}

void ApplyAll(const std::vector<Assignment>& assignments, const Ref<Widget>& widget) {
    for (const Assignment& assignment : assignments) assignment.ApplyTo(widget);
}

}  // namespace

// Walks down one child name per step. An empty path gives `from` itself; a name that is not found
// gives null, which `Assignment::ApplyTo` takes as nothing to do.
Ref<Widget> FollowPath(Ref<Widget> from, const ChildPath& path) {
    for (const std::string& name : path) {
        const Ref<Panel> panel = from.As<Panel>();
        from = panel ? panel->FindChild(name) : nullptr;
    }
    return from;
}

void Assignment::ApplyTo(const Ref<Widget>& widget) const {
    if (const Ref<Widget> target = FollowPath(widget, path)) setting->ApplyTo(*target);
}

/// Keeps the widgets of one component in step with the pages of its controllers.
class PageRules : public Object {
public:
    explicit PageRules(const Ref<Panel>& panel) : panel_(panel) {}

    // Keeps the address of `node`, so the blueprint holding it must outlive the entry. All
    // variants start as inactive, matching a widget that has only its base values so far.
    void Add(const Ref<Widget>& widget, const Node& node) {
        if (node.shownWhen.empty() && node.variants.empty()) return;
        entries_.push_back({widget, &node, std::vector<bool>(node.variants.size())});
    }

    void Apply() {
        for (Entry& entry : entries_) {
            const Ref<Widget> widget = entry.widget.Lock();
            if (!widget) continue;
            if (!entry.node->shownWhen.empty()) widget->SetOnPage(Holds(entry.node->shownWhen));
            SwitchVariants(entry, widget);
        }
    }

private:
    struct Entry {
        Weak<Widget> widget;
        /// The panel keeps its blueprint.
        const Node* node;
        std::vector<bool> activeVariants;
    };

    // Every condition must hold, and each holds when the selected page is among its listed ones.
    // With pages {0, 2} of one controller and {1} of another, selections 2 and 1 pass, but 1 and 1
    // do not.
    bool Holds(const std::vector<PageCondition>& conditions) const {
        return std::all_of(conditions.begin(), conditions.end(), [this](const PageCondition& condition) {
            const int page = panel_->FindController(condition.controller)->SelectedIndex();
            return std::count(condition.pages.begin(), condition.pages.end(), page) > 0;
        });
    }

    // Enters run in list order, so where two active variants set the same value the later one
    // wins. When no variant changed state nothing is applied, and values set elsewhere stay.
    void SwitchVariants(Entry& entry, const Ref<Widget>& widget) const {
        const std::vector<PageVariant>& variants = entry.node->variants;
        bool changed = false;
        for (std::size_t i = 0; i < variants.size(); ++i) {
            const bool active = Holds(variants[i].when);
            if (active == entry.activeVariants[i]) continue;
            entry.activeVariants[i] = active;
            changed = true;
            if (!active) ApplyAll(variants[i].leave, widget);
        }
        // Leaving one variant may have undone a value of another that still holds.
        for (std::size_t i = 0; changed && i < variants.size(); ++i) {
            if (entry.activeVariants[i]) ApplyAll(variants[i].enter, widget);
        }
    }

    // Weak because the panel itself holds these rules; a strong reference back would form a cycle
    // that is never freed.
    Weak<Panel> panel_;
    std::vector<Entry> entries_;
};

/// Builds one component: controllers, children, transitions, and last the hook.
class Assembler {
public:
    explicit Assembler(const Ref<const Blueprint>& blueprint)
        : blueprint_(blueprint), panel_(MakeComponent(*blueprint)), rules_(Make<PageRules>(panel_)) {}

    Ref<Panel> Run() {
        panel_->name = blueprint_->name;
        panel_->blueprint_ = blueprint_;
        panel_->pageRules_ = rules_;
        // Controllers come before the content, because settings such as `selects` look them up by
        // name while children are being added.
        for (const ControllerPlan& plan : blueprint_->controllers) {
            std::vector<std::string> pages = plan.pages;
            // A package separates names with spaces, so it writes a space within one as "+".
            for (std::string& page : pages) std::replace(page.begin(), page.end(), '+', ' ');
            panel_->controllers_.push_back(Make<Controller>(plan.name, std::move(pages), plan.start));
            panel_->controllers_.back()->onChanged.Add(rules_, &PageRules::Apply);
        }

        AddContent(*blueprint_);
        // Settings applied above may have changed pages while only some entries existed; this pass
        // covers them all before the hook runs.
        rules_->Apply();
        panel_->OnAssembled();

        for (const Ref<const TransitionPlan>& plan : blueprint_->transitions) {
            panel_->transitions_.push_back(Make<Transition>(plan, panel_));
            if (plan->autoPlay) panel_->transitions_.back()->Play();
        }
        panel_->OnConstructed();
        return panel_;
    }

private:
    // An inherited part is laid down first, deepest source first, so the outer part's size and
    // assignments override it. Assignments follow the children because their paths may lead to
    // them.
    void AddContent(const Blueprint& part) {
        if (part.root.source) AddContent(*part.root.source);
        panel_->SetSize(part.size);
        // Only the blueprint's own nodes keep their written indices; inherited children take free
        // ones.
        for (const Node& node : part.root.children) AddChild(node, *panel_, &part == blueprint_.Get());
        ApplyAll(part.root.assignments, panel_);
        rules_->Add(panel_, part.root);
    }

    void AddChild(const Node& node, Container& holder, bool keepsIndex) {
        const Ref<Widget> child = node.source ? Ref<Widget>(Assemble(node.source)) : MakePlain(node.kind);
        child->name = node.name;
        // Installed before its settings run, since `selects` asks the button for its parent.
        panel_->Install(child, keepsIndex && node.index ? *node.index : TakeFreeIndex(), holder);
        ApplyAll(node.assignments, child);
        rules_->Add(child, node);
        for (const Node& member : node.children) AddChild(member, *child.Cast<Group>(), keepsIndex);
    }

    // With indices 0 and 2 bound, successive calls give 1, 3, 4.
    int TakeFreeIndex() {
        const std::vector<int>& bound = blueprint_->boundIndices;
        while (std::count(bound.begin(), bound.end(), nextIndex_) > 0) ++nextIndex_;
        return nextIndex_++;
    }

    Ref<const Blueprint> blueprint_;
    Ref<Panel> panel_;
    Ref<PageRules> rules_;
    int nextIndex_ = 0;
};

Ref<Panel> Assemble(const Ref<const Blueprint>& blueprint) {
    return Assembler(blueprint).Run();
}

}  // namespace platform
