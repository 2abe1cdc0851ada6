#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/prelude.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

namespace Astrolith {

inline std::string ReadRequiredFile(const std::string& path) {
    std::optional<std::string> content = ReadFile(path);
    if (!content) throw std::runtime_error("Cannot read " + path);
    return std::move(*content);
}

/// The lines of a hand-written file. A byte-order mark is dropped, and a final line end starts no new line.
inline std::vector<std::string> TrimmedLines(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> lines = Split(text, '\n');
    if (lines.back().empty()) lines.pop_back();
    for (std::string& line : lines) line = Trim(line);
    return lines;
}

}  // namespace Astrolith
