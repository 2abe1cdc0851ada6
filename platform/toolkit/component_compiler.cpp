/*
 * Turns the element tree of one component into a Blueprint, resolving each dotted attribute name
 * to a node and an attribute and reading the value for that node. ComponentCompiler::Run sets the
 * order: the head gives kind, size and base; controllers come next because page conditions refer
 * to them; then the children, the component's own attributes and the transitions, since the last
 * two address children by path. The free functions walk such paths through instances and base
 * components. One blueprint is filled in place, so a compiler serves a single run. Bad input ends
 * in Fail or FailAt.
 */
#include <algorithm>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/toolkit/attributes.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/package_source.h"

namespace platform {
namespace {

constexpr int kHighestIndex = 999;

// Searches depth first, so members of a group are found by their own name, without the group's. It
// does not enter the component that a node is an instance of.
const Node* FindAmong(const std::vector<Node>& nodes, std::string_view name) {
    for (const Node& node : nodes) {
        if (node.name == name) return &node;
        if (const Node* member = FindAmong(node.children, name)) return member;
    }
    return nullptr;
}

/// The child of that name in the component that `subject` is, or is an instance of.
std::optional<Subject> ChildOf(const Subject& subject, std::string_view name) {
    // Only the component's own root looks in its owner; another node has children solely through
    // its source, so a plain text or a group yields none.
    const bool isRoot = &subject.node == &subject.owner.root;
    const Blueprint* component = isRoot ? &subject.owner : subject.node.source.Get();
    // Follows the bases from the component downwards. The empty name is refused because unnamed
    // nodes would match it.
    for (const Blueprint* part = component; part && !name.empty(); part = part->root.source.Get()) {
        // The owner stays the component that was entered, even when a base holds the child.
        if (const Node* child = FindAmong(part->root.children, name)) return Subject{*child, *component};
    }
    return std::nullopt;
}

// Goes one name deeper per call; the field serves only to report a missing child. An empty path
// gives the subject itself.
Subject Descend(const Subject& subject, const ChildPath& path, const Field& field, std::size_t depth = 0) {
    if (depth == path.size()) return subject;
    const std::optional<Subject> child = ChildOf(subject, path[depth]);
    if (!child) field.Fail(Format("there is no child \"{0}\"", path[depth]));
    return Descend(*child, path, field, depth + 1);
}

/// The value that the attribute has before any page changes it, if some element states one.
Ref<const Setting> StatedValue(const Subject& subject, const ChildPath& path, std::string_view attribute) {
    const std::vector<Assignment>& own = subject.node.assignments;
    // Read backwards because a later assignment to the same attribute overrides an earlier one.
    for (auto assignment = own.rbegin(); assignment != own.rend(); ++assignment) {
        if (assignment->path == path && assignment->attribute == attribute) return assignment->setting;
    }
    const bool isRoot = &subject.node == &subject.owner.root;
    // The path shortens with each child: for "shop.title" the root's own assignments are searched
    // first, then those of the child "shop" for "title", then the component that "shop" is an
    // instance of, again for "title". The answer for a child is final, as ReadIdentity keeps its
    // name from occurring in a base too.
    if (const Node* child = isRoot && !path.empty() ? FindAmong(subject.node.children, path[0]) : nullptr) {
        return StatedValue({*child, subject.owner}, {path.begin() + 1, path.end()}, attribute);
    }
    const Ref<const Blueprint>& source = subject.node.source;
    return source ? StatedValue({source->root, *source}, path, attribute) : nullptr;
}

/// A field together with the attribute that its name leads to.
struct Target {
    Field field;
    ChildPath path;
    const Attribute* attribute = nullptr;
};

// "ok.text" gives the path "ok" and the attribute "text"; a name without a dot leaves the path
// empty, which means the subject itself.
Target Resolve(const Field& field, const Subject& subject) {
    ChildPath path = Split(field.name, '.');
    // "title" and "icon" name a child, which may in turn be a component that has one.
    if (const std::string last = path.back(); last == "title" || last == "icon") {
        while (Descend(subject, path, field).node.source) path.push_back(last);
        // If the title is a button instance whose own title is a text, "title" has grown to
        // "title.title" by now and ends as "title.title.text".
        path.push_back(last == "title" ? "text" : "src");
    }
    const std::string name = path.back();
    path.pop_back();

    const Subject target = Descend(subject, path, field);
    const Attribute* attribute = FindAttribute(target.node.kind, name);
    // A component cannot set the box of its own root. An instance's box is allowed, since that
    // node is a child in its owner and not the root.
    if (!attribute || (name == "box" && &target.node == &target.owner.root)) {
        field.Fail("this kind of element has no such attribute");
    }
    return {field, std::move(path), attribute};
}

/// In the order in which they must be applied.
std::vector<Target> ResolveAll(const std::vector<Field>& fields, const Subject& subject) {
    std::vector<Target> targets;
    targets.reserve(fields.size());
    for (const Field& field : fields) targets.push_back(Resolve(field, subject));
    // Shorter paths come first, so "box" precedes "ok.text", and that precedes "ok.icon.src". At
    // equal depth the addresses of the attributes decide. Fields that tie keep their written
    // order, which StatedValue relies on when it takes the last one.
    std::stable_sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
        return std::pair(a.path.size(), a.attribute) < std::pair(b.path.size(), b.attribute);
    });
    return targets;
}

// The value is read for the node that the path leads to, not for the subject. It is passed apart
// from the target's own field so that Undo can hand in a fallback.
Assignment Assign(const Target& target, const Field& value, const Subject& subject) {
    return {target.path, std::string(target.attribute->name),
            target.attribute->read(value, Descend(subject, target.path, value))};
}

std::vector<Assignment> AssignAll(const std::vector<Field>& fields, const Subject& subject) {
    std::vector<Assignment> assignments;
    for (const Target& target : ResolveAll(fields, subject))
        assignments.push_back(Assign(target, target.field, subject));
    return assignments;
}

// Gives the value that returns when the page is left: the one that an element states, else the
// attribute's fallback. With neither, the field is reported as an error.
Assignment Undo(const Target& target, const Subject& subject) {
    const std::string_view name = target.attribute->name;
    if (Ref<const Setting> stated = StatedValue(subject, target.path, name)) {
        return {target.path, std::string(name), std::move(stated)};
    }
    if (!target.attribute->fallback)
        target.field.Fail("the element must state the value for the other pages");
    return Assign(target, target.field.Part(target.attribute->fallback), subject);
}

std::string TakeText(Element& element, std::string_view name) {
    const std::optional<Field> field = element.Take(name);
    return field ? field->text : "";
}

bool TakeFlag(Element& element, std::string_view name) {
    const std::optional<Field> field = element.Take(name);
    return field && field->Flag();
}

// A missing time counts as 0, so such a step starts at once or takes no time.
float TakeSeconds(Element& element, std::string_view name) {
    const std::optional<Field> field = element.Take(name);
    if (field && field->Number() < 0) field->Fail("a time cannot be negative");
    return field ? field->Number() : 0;
}

/// Removes the children with that tag and returns them.
std::vector<Element> TakeChildren(Element& element, std::string_view tag) {
    // Both halves keep their order, so the remaining children become nodes in the order in which
    // they were written.
    const auto taken = std::stable_partition(element.children.begin(), element.children.end(),
                                             [&](const Element& child) { return child.tag != tag; });
    std::vector<Element> children(std::make_move_iterator(taken),
                                  std::make_move_iterator(element.children.end()));
    element.children.erase(taken, element.children.end());
    return children;
}

void ReadTween(Element& element, TransitionStep& step) {
    using Property = TransitionStep::Property;
    step.property = element.TakeRequired("prop").Choice<Property>({{"position", Property::Position},
                                                                   {"offset", Property::Offset},
                                                                   {"size", Property::Size},
                                                                   {"scale", Property::Scale},
                                                                   {"alpha", Property::Alpha},
                                                                   {"rotation", Property::Rotation}});
    if (const std::optional<Field> from = element.Take("from")) step.from = from->Pair();
    // "by" takes precedence; a "to" beside it stays in the element until ReadStep calls
    // RejectOtherFields.
    const std::optional<Field> by = element.Take("by");
    step.isRelative = by.has_value();
    step.to = by ? by->Pair() : element.TakeRequired("to").Pair();
    step.duration = TakeSeconds(element, "for");
    step.endLabel = TakeText(element, "endLabel");
    if (const std::optional<Field> ease = element.Take("ease")) {
        const std::optional<Ease> known = ParseEase(ease->text);
        if (!known) ease->Fail("there is no such ease");
        step.ease = *known;
    }
}

/// Turns one `<component>` into its blueprint, checking every name and value on the way.
class ComponentCompiler {
public:
    Ref<const Blueprint> Run(const std::string& name, Element element, const PackageSource& package) {
        blueprint_->name = name;
        blueprint_->where = element.where;
        PackageSource::ExpandStyles(element);
        ReadHead(element, package);
        ReadControllers(TakeChildren(element, "controller"));

        // Both are taken out before the loop over the children, since ReadKind fails on either
        // tag.
        std::vector<Element> transitions = TakeChildren(element, "transition");
        std::vector<Element> variants = TakeChildren(element, "on");
        for (Element& child : element.children)
            blueprint_->root.children.push_back(ReadChild(child, blueprint_->size));
        // Comes after the children because names such as "ok.text" are looked up among them.
        ReadAttributes(element, variants, blueprint_->root);

        for (Element& transition : transitions) blueprint_->transitions.push_back(ReadTransition(transition));
        if (const Ref<const Blueprint>& base = blueprint_->root.source) {
            blueprint_->transitions.insert(blueprint_->transitions.end(), base->transitions.begin(),
                                           base->transitions.end());
        }
        return blueprint_;
    }

private:
    Subject Root() const { return {blueprint_->root, *blueprint_}; }

    void ReadHead(Element& element, const PackageSource& package) {
        Node& root = blueprint_->root;
        if (const std::optional<Field> id = element.Take("id")) {
            blueprint_->url = std::string(kAddressPrefix) + package.Id() + id->text;
        }
        if (const std::optional<Field> base = element.Take("extends")) {
            root.source = PackageSource::Component(*base);
            root.kind = root.source->root.kind;
            blueprint_->size = root.source->size;
        }
        if (const std::optional<Field> kind = element.Take("kind")) {
            const WidgetKind inherited = root.kind;
            root.kind = kind->Choice<WidgetKind>({{"panel", WidgetKind::Panel},
                                                  {"button", WidgetKind::Button},
                                                  {"progress", WidgetKind::Progress}});
            // A base that is a plain panel may become a button or a progress bar, while those two
            // can only be repeated. Without a base the kind is still the default, Panel, which
            // permits any of the three.
            if (inherited != WidgetKind::Panel && root.kind != inherited)
                kind->Fail("it extends another kind");
        }
        if (const std::optional<Field> size =
                root.source ? element.Take("size") : element.TakeRequired("size")) {
            const std::vector<float> sides = size->Numbers(2, 2);
            blueprint_->size = {sides[0], sides[1]};
        }
    }

    bool HasController(std::string_view name) const {
        return std::any_of(blueprint_->controllers.begin(), blueprint_->controllers.end(),
                           [&](const ControllerPlan& plan) { return plan.name == name; });
    }

    void AddController(ControllerPlan plan, std::string_view where) {
        if (HasController(plan.name)) FailAt(where, Format("there are two controllers \"{0}\"", plan.name));
        blueprint_->controllers.push_back(std::move(plan));
    }

    void ReadControllers(std::vector<Element> elements) {
        for (Element& element : elements) {
            const std::string name = element.TakeRequired("name").text;
            const Field pages = element.TakeRequired("pages");
            ControllerPlan plan{name, pages.Words()};
            if (plan.pages.empty()) pages.Fail("a controller needs a page");
            if (const std::optional<Field> start = element.Take("start")) {
                const auto page = std::find(plan.pages.begin(), plan.pages.end(), start->text);
                if (page == plan.pages.end()) start->Fail("the controller has no such page");
                // For the pages "up down over", the start "down" becomes 1; without a start it is
                // page 0.
                plan.start = static_cast<int>(page - plan.pages.begin());
            }
            // Taken so that RejectOtherFields does not meet it; the value is not kept.
            TakeFlag(element, "bind");
            element.RejectOtherFields();
            element.RejectChildren();
            AddController(std::move(plan), element.where);
        }
        if (const Ref<const Blueprint>& base = blueprint_->root.source) {
            for (const ControllerPlan& plan : base->controllers) AddController(plan, blueprint_->where);
        }
        // Must follow the inherited controllers: a base that is a button already brings this one,
        // and adding it again would fail.
        if (blueprint_->root.kind == WidgetKind::Button && !HasController(Button::kSelectedController)) {
            AddController({std::string(Button::kSelectedController), {"no", "yes"}}, blueprint_->where);
        }
    }

    static void ReadKind(Element& element, Node& node) {
        using enum WidgetKind;
        constexpr std::pair<std::string_view, WidgetKind> kTags[] = {
            {"image", Image},       {"loader", Loader}, {"shape", Shape}, {"text", Text},
            {"richtext", RichText}, {"input", Input},   {"group", Group}, {"list", List}};
        for (const auto& [tag, kind] : kTags) {
            if (tag != element.tag) continue;
            node.kind = kind;
            return;
        }
        if (element.tag != "use") FailAt(element.where, Format("<{0}> does not belong here", element.tag));
        node.source = PackageSource::Component(element.TakeRequired("src"));
        // Attributes are looked up by this kind, so an instance of a button accepts those of a
        // button.
        node.kind = node.source->root.kind;
    }

    void ReadIdentity(Element& element, Node& node) {
        if (const std::optional<Field> name = element.Take("name")) {
            node.name = name->text;
            const bool isTaken = std::count(names_.begin(), names_.end(), node.name) > 0;
            // The list of names covers members of a group that is still being read and not yet in
            // the blueprint; ChildOf covers children inherited from a base.
            if (isTaken || ChildOf(Root(), node.name)) name->Fail("another child has that name");
            names_.push_back(node.name);
        }
        if (const std::optional<Field> index = element.Take("index")) {
            std::vector<int>& bound = blueprint_->boundIndices;
            node.index = index->WholeNumber();
            if (node.name.empty()) index->Fail("a bound child needs a name");
            if (*node.index > kHighestIndex) index->Fail("the index is too high");
            if (std::count(bound.begin(), bound.end(), *node.index) > 0)
                index->Fail("another child has that index");
            bound.push_back(*node.index);
        }
    }

    Node ReadChild(Element& element, Vec2 frame) {
        Node node{.frame = frame};
        PackageSource::ExpandStyles(element);
        ReadKind(element, node);
        ReadIdentity(element, node);
        if (const std::optional<Field> show = element.Take("show"))
            node.shownWhen = ReadConditions(*show, *blueprint_);

        // The box is taken out to size the members of a group, then put back so that
        // ReadAttributes assigns it. Thanks to the default, every child states a box, which Undo
        // finds when a page changes it.
        const Field box = element.Take("box").value_or(Field{"box", "0 0", element.where});
        element.fields.push_back(box);
        std::vector<Element> variants = TakeChildren(element, "on");
        ReadAttributes(element, variants, node);

        if (node.kind != WidgetKind::Group) element.RejectChildren();
        // Members are framed by the group's box, not by the size of the component.
        for (Element& member : element.children)
            node.children.push_back(ReadChild(member, SizeOfBox(box, frame)));
        return node;
    }

    void ReadAttributes(const Element& element, std::vector<Element>& variants, Node& node) {
        const Subject subject{node, *blueprint_};
        // Set before the variants, because Undo looks here for the value to return to. With the
        // text "Buy" and a variant that says "Sold", enter gets "Sold" and leave gets "Buy".
        node.assignments = AssignAll(element.fields, subject);
        for (Element& on : variants) {
            on.RejectChildren();
            PageVariant variant{.when = ReadConditions(on.TakeRequired("page"), *blueprint_)};
            PackageSource::ExpandStyles(on);
            for (const Target& target : ResolveAll(on.fields, subject)) {
                variant.enter.push_back(Assign(target, target.field, subject));
                variant.leave.push_back(Undo(target, subject));
            }
            node.variants.push_back(std::move(variant));
        }
    }

    TransitionStep ReadStep(Element& element) {
        TransitionStep step{.at = TakeSeconds(element, "at"), .label = TakeText(element, "label")};
        const Field target = element.Take("target").value_or(Field{});
        if (!target.text.empty()) step.target = Split(target.text, '.');
        // Done for marks and tweens as well, so that an unknown target is reported. Without a
        // target the path is empty and the component itself is the subject.
        const Subject subject = Descend(Root(), step.target, target);

        if (element.tag == "tween") {
            ReadTween(element, step);
        } else if (element.tag == "set") {
            PackageSource::ExpandStyles(element);
            // The fields are emptied, as RejectOtherFields would otherwise meet them. The paths of
            // these assignments start at the step's target, not at the component.
            step.assignments = AssignAll(std::exchange(element.fields, {}), subject);
        } else if (element.tag != "mark") {
            FailAt(element.where, Format("<{0}> does not belong in <transition>", element.tag));
        }
        element.RejectOtherFields();
        element.RejectChildren();
        return step;
    }

    Ref<const TransitionPlan> ReadTransition(Element& element) {
        const Ref<TransitionPlan> plan = Make<TransitionPlan>();
        plan->name = element.TakeRequired("name").text;
        plan->autoPlay = TakeFlag(element, "auto");
        plan->loop = TakeFlag(element, "loop");
        TakeFlag(element, "bind");
        element.RejectOtherFields();

        std::vector<TransitionStep>& steps = plan->steps;
        for (Element& step : element.children) steps.push_back(ReadStep(step));
        // The search for earlier steps below depends on this order. Steps that start together keep
        // the order of the file.
        std::stable_sort(steps.begin(), steps.end(),
                         [](const TransitionStep& a, const TransitionStep& b) { return a.at < b.at; });
        for (auto step = steps.begin(); step != steps.end(); ++step) {
            // A tween at 0.2 that lasts 0.5 and a mark at 0.6 give 0.7: the latest end counts, not
            // the last start.
            plan->duration = std::max(plan->duration, step->at + step->duration);
            step->isFirst = std::none_of(steps.begin(), step, [&](const TransitionStep& earlier) {
                return earlier.target == step->target && earlier.property == step->property;
            });
        }
        if (plan->loop && plan->duration <= 0) FailAt(element.where, "a loop must take some time");
        return plan;
    }

    // Subjects refer into this blueprint while it is being filled, so its root must stay in place
    // until Run returns.
    Ref<Blueprint> blueprint_ = Make<Blueprint>();
    std::vector<std::string> names_;
};

}  // namespace

Ref<const Blueprint> CompileComponent(const std::string& name, Element element,
                                      const PackageSource& package) {
    return ComponentCompiler().Run(name, std::move(element), package);
}

}  // namespace platform
