#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/engine/geometry.h"

/// Notes on how an authoring tool should present a component's field. The game itself reads none of them.
namespace Astrolith {

struct PropertyAttribute {};

struct HeaderAttribute {
    std::string header;
};

struct InspectorButtonAttribute : PropertyAttribute {
    explicit InspectorButtonAttribute(std::string headerName) : headerName(std::move(headerName)) {}

    std::string headerName;
};

/// The field is shown but cannot be edited.
struct OnlyDisplayAttribute : PropertyAttribute {
    OnlyDisplayAttribute() = default;
    OnlyDisplayAttribute(float r, float g, float b, float a = 1) : textColor{r, g, b, a} {}

    Color textColor = Color::White();
};

struct RenameFieldAttribute : HeaderAttribute {
    RenameFieldAttribute(std::string header, bool isDisplay)
        : HeaderAttribute{std::move(header)}, isDisplay(isDisplay) {}

    bool isDisplay;
};

struct EnumLabelAttribute : HeaderAttribute {
    explicit EnumLabelAttribute(std::string header) : HeaderAttribute{std::move(header)} {}
};

struct EnumListAttribute : PropertyAttribute {};

struct SetRangeAttribute : PropertyAttribute {
    SetRangeAttribute(std::string headerName, float min, float max)
        : headerName(std::move(headerName)), min(min), max(max) {}

    std::string headerName;
    float min;
    float max;
};

}  // namespace Astrolith
