#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/toolkit/panel.h"

/// What reading a package leaves: checked, immutable descriptions from which widgets are built without any
/// parsing or look-up of files.
namespace platform {

enum class WidgetKind { Image, Loader, Shape, Text, RichText, Input, Group, List, Panel, Button, Progress };

/// The value of one attribute, ready to be given to a widget of the kind that it was read for.
class Setting {
public:
    virtual ~Setting() = default;
    virtual void ApplyTo(Widget& widget) const = 0;
};

/// Child names, outermost first; empty for the widget itself.
using ChildPath = std::vector<std::string>;

/// Empty when one of the children has been taken away.
Ref<Widget> FollowPath(Ref<Widget> from, const ChildPath& path);

struct Assignment {
    ChildPath path;
    std::string attribute;
    Ref<const Setting> setting;

    void ApplyTo(const Ref<Widget>& widget) const;
};

struct PageCondition {
    std::string controller;
    std::vector<int> pages;
};

/// Attribute values for some pages, and those that return on the others.
struct PageVariant {
    std::vector<PageCondition> when;
    std::vector<Assignment> enter;
    std::vector<Assignment> leave;
};

/// One element of a component, or the component itself.
struct Node {
    WidgetKind kind = WidgetKind::Panel;
    std::string name;
    /// Set for a bound child.
    std::optional<int> index;
    /// The size that its holder was designed at.
    Vec2 frame;
    /// The component that it is an instance of, or that it extends.
    Ref<const Blueprint> source;
    std::vector<Assignment> assignments;
    std::vector<PageCondition> shownWhen;
    std::vector<PageVariant> variants;
    std::vector<Node> children;
};

struct ControllerPlan {
    std::string name;
    std::vector<std::string> pages;
    int start = 0;
};

struct TransitionStep {
    enum class Property { None, Position, Offset, Size, Scale, Alpha, Rotation };

    ChildPath target;
    float at = 0;
    std::string label;
    std::vector<Assignment> assignments;

    /// The rest describes a tween. A property of one number uses `x`.
    Property property = Property::None;
    float duration = 0;
    Ease ease = Ease::QuadOut;
    std::optional<Vec2> from;
    Vec2 to;
    bool isRelative = false;
    /// No earlier step changes that property of that target.
    bool isFirst = false;
    std::string endLabel;
};

struct TransitionPlan {
    std::string name;
    bool autoPlay = false;
    bool loop = false;
    float duration = 0;
    /// By their start.
    std::vector<TransitionStep> steps;
};

/// A component of a package. Its controllers and transitions include those that it inherits.
struct Blueprint {
    std::string name;
    /// The address by ids; empty for a component without a class.
    std::string url;
    /// File and line.
    std::string where;
    Vec2 size;
    Node root;
    std::vector<int> boundIndices;
    std::vector<ControllerPlan> controllers;
    std::vector<Ref<const TransitionPlan>> transitions;
};

/// Builds the component, as its registered class if it has one.
Ref<Panel> Assemble(const Ref<const Blueprint>& blueprint);

}  // namespace platform
