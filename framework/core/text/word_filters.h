#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Filters of forbidden words. Both work on UTF-16 units and mask with one "*" for each, so a character
/// beyond the basic plane gives two; mind that their `Search` answers in opposite senses.
namespace Astrolith {

/// Keeps the words by their first character. Of two words that start at one place, the one listed first wins.
class MaskWorder {
public:
    explicit MaskWorder(const std::vector<std::string>& content) { BuildMaskWordLib(content); }

    /// Replaces the words. They are trimmed, and blank ones are left out.
    void BuildMaskWordLib(const std::vector<std::string>& content);
    /// True when the text is clean.
    bool Search(std::string_view raw) const;
    std::string Replace(std::string_view raw) const;

private:
    /// The length of the word that `text` begins with; 0 for none.
    size_t MatchAt(std::u16string_view text) const;

    std::map<char16_t, std::vector<std::u16string>> maskWordLib;
};

struct DFANode {
    char16_t character = 0;
    /// 1 when a word ends here.
    int flag = 0;
    std::vector<DFANode> nodes;
};

/// Keeps the words as a tree of characters. Of two words that start at one place, the shorter wins.
class DFAMaskWorder {
public:
    explicit DFAMaskWorder(const std::vector<std::string>& content) { BuildTree(content); }

    /// Replaces the words.
    void BuildTree(const std::vector<std::string>& keyWords);
    /// True when the text holds a word.
    bool Search(std::string_view content) const;
    std::string Replace(std::string_view content) const;

    static void Insert(DFANode& root, std::u16string_view characters, size_t index = 0);
    /// Null when the node has no such child.
    static const DFANode* Find(const DFANode& node, char16_t character);

private:
    size_t MatchAt(std::u16string_view text) const;

    DFANode rootNode;
};

struct TextUtil {
    /// Whether the text holds anything but digits and Latin letters.
    static bool IsIllegalText(std::string_view text);
};

}  // namespace Astrolith
