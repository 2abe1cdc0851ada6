#include "framework/core/log/secret_mask.h"

#include <algorithm>

#include "framework/prelude.h"
#include "platform/base/text.h"

namespace Astrolith {
namespace {

/// The replies are read with names in any case, so they are matched in any case.
constexpr std::string_view SecretMembers[] = {"firebase_token", "purchaseToken", "uid",
                                              "email",          "redeem_email",  "mobile"};
constexpr std::string_view Blanks = " \t\r\n";
/// What a number starts and goes on with. The reader takes one for a text.
constexpr std::string_view NumberStarts = "-0123456789";
constexpr std::string_view NumberCharacters = "-0123456789+.eE";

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

/// Where the number starting at `begin` ends; `begin` itself when there is none there.
std::size_t EndOfNumber(std::string_view text, std::size_t begin) {
    if (begin == text.size() || NumberStarts.find(text[begin]) == std::string_view::npos) return begin;
    return std::min(text.find_first_not_of(NumberCharacters, begin), text.size());
}

/// Masks the value of the member whose name begins at `at`, if it is `name`, and returns where to go on.
std::size_t MaskMember(std::string& text, std::size_t at, std::string_view name) {
    if (!EqualsIgnoringCase(std::string_view(text).substr(at, name.size()), name)) return at;
    at += name.size();
    const std::size_t mark = text.find_first_not_of('\\', at);
    if (mark == std::string::npos || text[mark] != '"') return at;
    const std::string quote = text.substr(at, mark + 1 - at);

    const std::size_t colon = SkipBlanks(text, mark + 1);
    if (text.compare(colon, 1, ":") != 0) return at;
    at = SkipBlanks(text, colon + 1);
    std::size_t end = EndOfNumber(text, at);
    if (text.compare(at, quote.size(), quote) == 0) {
        at += quote.size();
        end = EndOfValue(text, at, quote);
    }
    if (end > at) text.replace(at, end - at, MaskedValue);
    return at;
}

}  // namespace

std::string MaskSecrets(std::string_view json) {
    std::string text(json);
    // One walk over the quotation marks: a login reply is long, and it is logged.
    for (std::size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at)) {
        at += 1;
        for (const std::string_view name : SecretMembers) {
            if (const std::size_t next = MaskMember(text, at, name); next != at) {
                at = next;
                break;
            }
        }
    }
    return text;
}

}  // namespace Astrolith
