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
};

/// The visible widgets below `root`, parents first. Decoration that has neither name nor text is left out.
std::vector<WidgetReport> DescribeWidgets(const Ref<Panel>& root);

/// Empty when there is no such widget. An empty path is `root` itself.
Ref<Widget> FindWidget(const Ref<Panel>& root, std::string_view path);
/// The same, and scrolls the lists on the way until the widget is in view, so it reaches every row of a
/// virtual list too.
Ref<Widget> RevealWidget(const Ref<Panel>& root, std::string_view path);

/// Whether it is on the stage and neither it nor anything that holds it is hidden.
bool IsOnShow(const Ref<Widget>& widget);

}  // namespace platform
