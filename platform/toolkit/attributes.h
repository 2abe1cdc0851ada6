#pragma once

#include <optional>
#include <string_view>

#include "platform/toolkit/package_source.h"

/// The attributes that a package may give to each kind of widget.
namespace platform {

/// The widget that an attribute is read for.
struct Subject {
    const Node& node;
    /// The component that it is an element of.
    const Blueprint& owner;
};

struct Attribute {
    std::string_view name;
    /// One bit for each `WidgetKind` that has it.
    unsigned kinds;
    /// What a widget has when nothing is said; null when there is no way back to that.
    const char* fallback;
    Ref<const Setting> (*read)(const Field& field, const Subject& subject);
};

/// Null when that kind has none of that name. Attributes must be applied in the order of their addresses.
const Attribute* FindAttribute(WidgetKind kind, std::string_view name);

/// The size that a `box` gives to something without a size of its own, in a holder of size `frame`.
Vec2 SizeOfBox(const Field& box, Vec2 frame);

/// Reads "controller=page,page controller=page" against the controllers of `component`.
std::vector<PageCondition> ReadConditions(const Field& field, const Blueprint& component);

}  // namespace platform
