#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "platform/engine/geometry.h"

namespace Astrolith {

struct ColorUtil {
    /// Reads "#rrggbb", "#rrggbbaa" and the other HTML forms. Anything else is logged and gives white.
    static void HtmlParseColor(std::string_view text, Color& color);
    /// "RRGGBBAA"
    static std::string ColorToHex(Color color);
    /// Throws std::invalid_argument unless the text begins with eight hexadecimal digits.
    static Color HexToColor(std::string_view text);
};

}  // namespace Astrolith
