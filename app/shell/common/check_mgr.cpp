/*
 * Judges typed contact details by shape alone, sending both halves of an address through one
 * scanner of words and joints.
 */
#include "app/shell/common/check_mgr.h"

#include <clocale>
#include <cwctype>

#include "platform/base/text.h"

namespace ProjectApp {
namespace {

bool IsWordCharacter(char32_t point) {
    // Made once and kept for the process. If it cannot be made, the current C locale decides
    // instead.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    const bool isCombiningAccent = point >= 0x300 && point <= 0x36F;
    return point == '_' || isCombiningAccent || (unicode ? iswalnum_l(point, unicode) : std::iswalnum(point));
}

// A joint must follow a word character and the text must end in a word: "a.b" passes, while
// "a..b", "a." and empty text fail.
bool IsJoinedWords(std::string_view text, std::u32string_view joints) {
    bool isInWord = false;
    for (const char32_t point : DecodeUtf8(text)) {
        const bool isJoint = joints.find(point) != std::u32string_view::npos;
        if (isJoint ? !isInWord : !IsWordCharacter(point)) return false;
        isInWord = !isJoint;
    }
    return isInWord;
}

}  // namespace

bool CheckMgr::CheckPhone(std::string_view phone) const {
    return !Contains(phone, "@") && !Trim(phone).empty();
}

bool CheckMgr::IsEmail(std::string_view email) const {
    const size_t at = email.find('@');
    if (at == std::string_view::npos) return false;
    const std::string_view domain = email.substr(at + 1);
    // A second "@" falls into the domain, where it fails.
    return IsJoinedWords(email.substr(0, at), U"-+.") && IsJoinedWords(domain, U"-.") &&
           Contains(domain, ".");
}

}  // namespace ProjectApp
