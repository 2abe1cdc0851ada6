#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/toolkit/panel.h"

/// Finds widgets by path, for drivers and tests. A path joins child names with "/"; a list's rows go by their
/// item index and children without a name by their child index: "list_main/0/item_bg".
namespace platform {

struct WidgetReport {
    std::string path;
    /// Screen pixels from the top left. A row that is scrolled out of view lies outside its list.
    Rect rect;
    /// False also inside something disabled.
    bool enabled = true;
    /// What a text field shows, or a button's title.
    std::optional<std::string> text;
    /// Whether any of it is on the screen and inside the clip of everything that holds it.
    bool isOnScreen = true;
};

/// The widgets below `root` that are not hidden, parents first, wherever they lie. Decoration that has
/// neither name nor text is left out.
std::vector<WidgetReport> DescribeWidgets(const Ref<Panel>& root);

/// Empty when there is no such widget. An empty path is `root` itself.
Ref<Widget> FindWidget(const Ref<Panel>& root, std::string_view path);
/// The same, and scrolls the lists on the way until the widget is in view, so it reaches every row of a
/// virtual list too.
Ref<Widget> RevealWidget(const Ref<Panel>& root, std::string_view path);

/// Whether it is on the stage and neither it nor anything that holds it is hidden.
bool IsOnShow(const Ref<Widget>& widget);

/// Whether `widget` is `outer` or lies inside it.
bool IsWithin(Ref<Widget> widget, const Ref<Widget>& outer);

/// The path from `root` to `widget`: empty for `root` itself, none when the widget does not lie below it.
std::optional<std::string> PathOf(const Ref<Widget>& widget, const Ref<Panel>& root);

}  // namespace platform
