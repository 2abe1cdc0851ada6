#include "framework/core/log/secret_mask.h"

#include <algorithm>

namespace Astrolith {
namespace {

constexpr std::string_view SecretMembers[] = {"firebase_token", "purchaseToken", "uid"};
constexpr std::string_view Blanks = " \t\r\n";

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    return std::min(text.find_first_not_of(Blanks, at), text.size());
}

/// Where the string value starting at `begin` ends. `quote` is its delimiter: a bare quotation mark,
/// or one behind backslashes when the JSON itself stands inside a string.
std::size_t EndOfValue(std::string_view text, std::size_t begin, std::string_view quote) {
    std::size_t backslashes = 0;
    for (std::size_t at = begin; at < text.size(); ++at) {
        // At this depth an escaped backslash takes 2 * quote.size() characters.
        if (text[at] == '"' && backslashes % (2 * quote.size()) == quote.size() - 1) {
            return at + 1 - quote.size();
        }
        backslashes = text[at] == '\\' ? backslashes + 1 : 0;
    }
    return text.size();
}

void MaskMember(std::string& text, std::string_view name) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
        at += name.size();
        const std::size_t mark = text.find_first_not_of('\\', at);
        if (mark == std::string::npos || text[mark] != '"') continue;
        const std::string quote = text.substr(at, mark + 1 - at);

        const std::size_t colon = SkipBlanks(text, mark + 1);
        if (text.compare(colon, 1, ":") != 0) continue;
        const std::size_t opening = SkipBlanks(text, colon + 1);
        if (text.compare(opening, quote.size(), quote) != 0) continue;

        at = opening + quote.size();
        const std::size_t length = EndOfValue(text, at, quote) - at;
        if (length > 0) text.replace(at, length, MaskedValue);
    }
}

}  // namespace

std::string MaskSecrets(std::string_view json) {
    std::string text(json);
    for (const std::string_view name : SecretMembers) MaskMember(text, name);
    return text;
}

}  // namespace Astrolith
