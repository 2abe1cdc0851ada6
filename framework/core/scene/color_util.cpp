/*
 * Converts between colours and their text forms. On bad text HtmlParseColor falls back to white,
 * while HexToColor throws.
 */
#include "framework/core/scene/color_util.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/log/log_util.h"
#include "framework/core/scene/math_util.h"

namespace Astrolith {

void ColorUtil::HtmlParseColor(std::string_view text, Color& color) {
    const std::optional<Color> parsed = Color::Parse(text);
    if (!parsed) LogUtil::LogErrorFormat("[ColorConst]Parse Html String Fairly: {0}", text);
    color = parsed.value_or(Color::White());
}

std::string ColorUtil::ColorToHex(Color color) {
    // Clamping keeps each channel to two digits: 0.2 becomes 51, written "33", and 1.5 is held at
    // 255, written "FF".
    const auto byte = [](float channel) { return std::clamp(MathUtil::RoundToInt(channel * 255), 0, 255); };
    return Format("{0:X2}{1:X2}{2:X2}{3:X2}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

Color ColorUtil::HexToColor(std::string_view text) {
    constexpr std::size_t digits = 8;
    // Text after the eighth digit is ignored. Parse also accepts six digits, so the length test
    // below is what rejects "FF0000".
    const std::optional<Color> color = Color::Parse(Format("#{0}", text.substr(0, digits)));
    if (text.size() < digits || !color) throw std::invalid_argument(Format("\"{0}\" is not a colour", text));
    return *color;
}

}  // namespace Astrolith
