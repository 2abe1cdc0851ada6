/*
 * Finds listed words in UTF-8 text and masks them. Text and words are first turned into UTF-16
 * units by ToUnits, compared unit by unit, and turned back by FromUnits after masking. Each filter
 * rests on its own MatchAt, which tells how long a word at the start of the given text is; Search
 * and Replace call it at successive positions. One filter looks words up in a map by their first
 * unit, the other walks a tree built from shared beginnings.
 */
#include "framework/core/text/word_filters.h"

#include <algorithm>

#include "framework/prelude.h"
#include "platform/base/text.h"

namespace Astrolith {
namespace {

constexpr char32_t kFirstBeyondBasicPlane = 0x10000;
constexpr char16_t kHighSurrogate = 0xD800;
constexpr char16_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;

std::u16string ToUnits(std::string_view text) {
    std::u16string units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < kFirstBeyondBasicPlane) {
            units.push_back(static_cast<char16_t>(character));
            continue;
        }
        // A character beyond the basic plane is split into two halves of ten bits. U+1F600 has the
        // offset 0xF600, which gives 0xD83D and 0xDE00.
        const char32_t offset = character - kFirstBeyondBasicPlane;
        units.push_back(static_cast<char16_t>(kHighSurrogate + (offset >> 10)));
        units.push_back(static_cast<char16_t>(kLowSurrogate + (offset & kSurrogateBits)));
    }
    return units;
}

/// Masking replaces whole pairs, since every word is made of whole characters; a lone half would be U+FFFD.
std::string FromUnits(std::u16string_view units) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string characters;
    for (size_t at = 0; at < units.size(); ++at) {
        const char16_t unit = units[at];
        const bool isPair = unit >= kHighSurrogate && unit < kLowSurrogate && at + 1 < units.size() &&
                            units[at + 1] >= kLowSurrogate && units[at + 1] <= kLowSurrogate + kSurrogateBits;
        if (!isPair) {
            const bool isHalf = unit >= kHighSurrogate && unit <= kLowSurrogate + kSurrogateBits;
            characters.push_back(isHalf ? kReplacement : unit);
            continue;
        }
        // The increment inside the index consumes the low half, so the loop does not meet it again
        // as a lone one.
        characters.push_back(kFirstBeyondBasicPlane + ((char32_t{unit} - kHighSurrogate) << 10) +
                             (char32_t{units[++at]} - kLowSurrogate));
    }
    return EncodeUtf8(characters);
}

}  // namespace

void MaskWorder::BuildMaskWordLib(const std::vector<std::string>& content) {
    maskWordLib.clear();
    for (const std::string& entry : content) {
        const std::u16string word = ToUnits(Trim(entry));
        // An entry that is blank after trimming has no first unit to file it under, and front()
        // needs one.
        if (word.empty()) continue;
        std::vector<std::u16string>& words = maskWordLib[word.front()];
        // Words keep the order of the list, on which MatchAt relies; a repeated word is stored
        // once.
        if (std::ranges::count(words, word) == 0) words.push_back(word);
    }
}

// Needs a text that is not empty, which the loops in Search and Replace ensure. With "ab" listed
// before "abc", the text "abcd" gives 2; listed the other way round it gives 3.
size_t MaskWorder::MatchAt(std::u16string_view text) const {
    const auto words = maskWordLib.find(text.front());
    if (words == maskWordLib.end()) return 0;
    for (const std::u16string& word : words->second) {
        if (text.starts_with(word)) return word.size();
    }
    return 0;
}

bool MaskWorder::Search(std::string_view raw) const {
    const std::u16string text = ToUnits(raw);
    for (std::u16string_view rest = text; !rest.empty(); rest.remove_prefix(1)) {
        if (MatchAt(rest) > 0) return false;
    }
    return true;
}

std::string MaskWorder::Replace(std::string_view raw) const {
    std::u16string text = ToUnits(raw);
    for (size_t at = 0; at < text.size();) {
        const size_t length = MatchAt(std::u16string_view(text).substr(at));
        text.replace(at, length, length, '*');
        // Steps over a masked word as a whole, and by one unit where nothing matched, since a step
        // of 0 would never end. The mask is as long as the word, so later positions stay valid.
        at += std::max<size_t>(length, 1);
    }
    return FromUnits(text);
}

void DFAMaskWorder::BuildTree(const std::vector<std::string>& keyWords) {
    // Assigning a fresh root drops the former tree. The root's own character is never compared,
    // because matching starts with its children.
    rootNode = {.character = 'R'};
    for (const std::string& word : keyWords) Insert(rootNode, ToUnits(word));
}

void DFAMaskWorder::Insert(DFANode& root, std::u16string_view characters, size_t index) {
    // Without this return an empty word would set the flag on the root itself.
    if (index >= characters.size()) return;
    DFANode* node = &root;
    for (const char16_t character : characters.substr(index)) {
        const auto child = std::ranges::find(node->nodes, character, &DFANode::character);
        // Words with a common beginning share its nodes. Adding a child may move its siblings in
        // memory, but no pointer to those is held, only the one to the new child.
        node = child != node->nodes.end() ? &*child : &node->nodes.emplace_back(DFANode{character});
    }
    node->flag = 1;
}

const DFANode* DFAMaskWorder::Find(const DFANode& node, char16_t character) {
    const auto child = std::ranges::find(node.nodes, character, &DFANode::character);
    return child != node.nodes.end() ? &*child : nullptr;
}

size_t DFAMaskWorder::MatchAt(std::u16string_view text) const {
    const DFANode* node = &rootNode;
    for (size_t at = 0; at < text.size() && node; ++at) {
        node = Find(*node, text[at]);
        // Stops at the first flagged node, so with "ab" and "abc" in the tree the text "abc" gives
        // 2. A missing child makes the node null, which ends the loop.
        if (node && node->flag == 1) return at + 1;
    }
    return 0;
}

bool DFAMaskWorder::Search(std::string_view content) const {
    const std::u16string text = ToUnits(content);
    for (std::u16string_view rest = text; !rest.empty(); rest.remove_prefix(1)) {
        if (MatchAt(rest) > 0) return true;
    }
    return false;
}

std::string DFAMaskWorder::Replace(std::string_view content) const {
    std::u16string text = ToUnits(content);
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t length = MatchAt(std::u16string_view(text).substr(at));
        text.replace(at, length, length, '*');
    }
    return FromUnits(text);
}

bool TextUtil::IsIllegalText(std::string_view text) {
    // Lowering first lets one alphabet cover both cases. Spaces and punctuation count as illegal,
    // while an empty text does not.
    return ToLower(text).find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz") != std::string::npos;
}

}  // namespace Astrolith
