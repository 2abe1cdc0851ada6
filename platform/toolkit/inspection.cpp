/*
 * Turns a widget tree into reports with paths, and finds widgets again by such paths. Paths climb
 * and descend through parents, which leave groups out, while hiding, clipping and scrolling follow
 * the holders, which include them. Revealing first walks the path without scrolling, walks it
 * again with scrolling only if that finds nothing, and then centres what is still hidden.
 */
#include "platform/toolkit/inspection.h"

#include "platform/base/text.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/text_field.h"

namespace platform {
namespace {

// A text field answers even when it shows nothing, but a button without a title counts as having
// no text.
std::optional<std::string> TextOn(const Ref<Widget>& widget) {
    if (const Ref<TextField> field = widget.As<TextField>()) return field->ShownText();
    const Ref<Button> button = widget.As<Button>();
    if (button && !button->Title().empty()) return button->Title();
    return std::nullopt;
}

// A row goes by its item index even when it has a name: in a virtual list whose first child shows
// item 20, the third child is "22".
std::string SegmentOf(const Ref<Widget>& widget) {
    const Ref<Panel> parent = widget->Parent();
    if (const Ref<List> list = parent.As<List>()) return std::to_string(list->ItemIndexOf(widget));
    return widget->name.empty() && parent ? std::to_string(parent->IndexOf(widget)) : widget->name;
}

/// `visible` is the part of the screen that the clips around `holder` leave.
void Describe(const Container& holder, const std::string& prefix, bool enabled, const Rect& visible,
              std::vector<WidgetReport>& reports) {
    // The loop runs over a copy, which holds a reference to each child and stays valid if the
    // stack changes meanwhile.
    for (const Ref<Widget>& widget : std::vector(holder.Stack())) {
        if (!widget->IsShown()) continue;
        const Rect rect = widget->ScreenRect();
        // An empty rectangle has no area to intersect, so its position decides.
        const bool isOnScreen =
            rect.IsEmpty() ? visible.Contains(rect.Position()) : !rect.Intersection(visible).IsEmpty();
        const WidgetReport report{prefix + SegmentOf(widget), rect, enabled && widget->IsEnabled(),
                                  TextOn(widget), isOnScreen};
        const bool isPanel = widget.As<Panel>() != nullptr;
        // Panels are reported even without a name or text, since they form a segment in the paths
        // of their children.
        if (!widget->name.empty() || report.text || isPanel) reports.push_back(report);
        // A group's members are children of its panel, so the group is no part of their path.
        if (const Ref<Container> inner = widget.As<Container>()) {
            // Goes into containers that were left out of the reports too. The enabled state and
            // the visible part can only shrink on the way down: a clip from 0 to 100 inside one
            // from 50 to 200 leaves 50 to 100.
            Describe(*inner, isPanel ? report.path + "/" : prefix, report.enabled,
                     inner->clip ? visible.Intersection(rect) : visible, reports);
        }
    }
}

// Reads a segment the way `SegmentOf` writes it. In a list a number is always an item index; in
// other panels a number that is no child index is still tried as a name.
Ref<Widget> ChildBySegment(const Ref<Panel>& panel, const std::string& segment, bool reveal) {
    const std::optional<int> index = ParseInt(segment);
    if (const Ref<List> list = panel.As<List>(); list && index) {
        // A virtual list has rows only for the items in view, so the scrolling has to come before
        // the lookup.
        if (reveal) list->ScrollToItem(*index);
        return list->RowAt(*index);
    }
    if (index && *index >= 0 && *index < panel->ChildCount()) return panel->ChildAt(*index);
    return segment.empty() ? nullptr : panel->FindChild(segment);
}

Ref<Widget> Walk(Ref<Widget> widget, std::string_view path, bool reveal) {
    if (path.empty()) return widget;
    for (const std::string& segment : Split(path, '/')) {
        const Ref<Panel> panel = widget.As<Panel>();
        // Once a segment finds nothing, or the widget is no panel, the result stays empty for the
        // rest of the path.
        widget = panel ? ChildBySegment(panel, segment, reveal) : nullptr;
    }
    return widget;
}

/// Brings the widget to the middle of each list around it that hides its centre, by its clip or under a bar.
void ScrollCenterIntoView(const Ref<Widget>& widget) {
    // Goes from the inside out and measures anew at each list, so an outer list sees where the
    // inner ones have moved the widget.
    for (Ref<Container> holder = widget->Holder(); holder; holder = holder->Holder()) {
        const Ref<List> list = holder.As<List>();
        if (!list || IsWithin(Stage::Get().HitTest(widget->ScreenRect().Center()), list)) continue;
        // A centre at 700 in a list 400 long lies 500 past the middle, so the position grows by
        // 500.
        const Vec2 distance = list->RootToLocal(widget->LocalToRoot(widget->Size() / 2)) - list->Size() / 2;
        list->Scroll()->SetPosition(list->Scroll()->Position() +
                                    (list->IsHorizontal() ? distance.x : distance.y));
    }
}

}  // namespace

std::vector<WidgetReport> DescribeWidgets(const Ref<Panel>& root) {
    std::vector<WidgetReport> reports;
    // `Describe` looks only at what a container holds, so the root's own hiding, disabling and
    // clip are applied here, and the root gets no report itself.
    if (!root->IsShown()) return reports;
    const Rect screen = Stage::Get().Root()->ScreenRect();
    Describe(*root, "", root->IsEnabled(), root->clip ? screen.Intersection(root->ScreenRect()) : screen,
             reports);
    return reports;
}

Ref<Widget> FindWidget(const Ref<Panel>& root, std::string_view path) {
    return Walk(root, path, false);
}

Ref<Widget> RevealWidget(const Ref<Panel>& root, std::string_view path) {
    // What can be touched already is left where it is.
    Ref<Widget> widget = FindWidget(root, path);
    if (!widget) widget = Walk(root, path, true);
    if (widget) ScrollCenterIntoView(widget);
    return widget;
}

bool IsOnShow(const Ref<Widget>& widget) {
    // Climbs by holders, so a hidden group counts as well; running out of holders before the root
    // means it is not on the stage.
    for (Ref<Widget> above = widget; above && above->IsShown(); above = above->Holder()) {
        if (above == Stage::Get().Root()) return true;
    }
    return false;
}

bool IsWithin(Ref<Widget> widget, const Ref<Widget>& outer) {
    while (widget && widget != outer) widget = widget->Holder();
    return widget != nullptr;
}

// Climbs from the widget to the root, so each segment goes in at the front; reaching the top
// without meeting `root` gives none.
std::optional<std::string> PathOf(const Ref<Widget>& widget, const Ref<Panel>& root) {
    std::vector<std::string> segments;
    for (Ref<Widget> at = widget; at != root; at = at->Parent()) {
        if (!at) return std::nullopt;
        segments.insert(segments.begin(), SegmentOf(at));
    }
    return Join(segments, "/");
}

}  // namespace platform
