#include "framework/core/text/word_filters.h"

#include <algorithm>

#include "framework/prelude.h"
#include "platform/base/text.h"

namespace Astrolith {

void MaskWorder::BuildMaskWordLib(const std::vector<std::string>& content) {
    maskWordLib.clear();
    for (const std::string& entry : content) {
        const std::u32string word = DecodeUtf8(Trim(entry));
        if (word.empty()) continue;
        std::vector<std::u32string>& words = maskWordLib[word.front()];
        if (std::ranges::count(words, word) == 0) words.push_back(word);
    }
}

size_t MaskWorder::MatchAt(std::u32string_view text) const {
    const auto words = maskWordLib.find(text.front());
    if (words == maskWordLib.end()) return 0;
    for (const std::u32string& word : words->second) {
        if (text.starts_with(word)) return word.size();
    }
    return 0;
}

bool MaskWorder::Search(std::string_view raw) const {
    const std::u32string text = DecodeUtf8(raw);
    for (std::u32string_view rest = text; !rest.empty(); rest.remove_prefix(1)) {
        if (MatchAt(rest) > 0) return false;
    }
    return true;
}

std::string MaskWorder::Replace(std::string_view raw) const {
    std::u32string text = DecodeUtf8(raw);
    for (size_t at = 0; at < text.size();) {
        const size_t length = MatchAt(std::u32string_view(text).substr(at));
        text.replace(at, length, length, '*');
        at += std::max<size_t>(length, 1);
    }
    return EncodeUtf8(text);
}

void DFAMaskWorder::BuildTree(const std::vector<std::string>& keyWords) {
    rootNode = {.character = 'R'};
    for (const std::string& word : keyWords) Insert(rootNode, DecodeUtf8(word));
}

void DFAMaskWorder::Insert(DFANode& root, std::u32string_view characters, size_t index) {
    if (index >= characters.size()) return;
    DFANode* node = &root;
    for (const char32_t character : characters.substr(index)) {
        const auto child = std::ranges::find(node->nodes, character, &DFANode::character);
        node = child != node->nodes.end() ? &*child : &node->nodes.emplace_back(DFANode{character});
    }
    node->flag = 1;
}

const DFANode* DFAMaskWorder::Find(const DFANode& node, char32_t character) {
    const auto child = std::ranges::find(node.nodes, character, &DFANode::character);
    return child != node.nodes.end() ? &*child : nullptr;
}

size_t DFAMaskWorder::MatchAt(std::u32string_view text) const {
    const DFANode* node = &rootNode;
    for (size_t at = 0; at < text.size() && node; ++at) {
        node = Find(*node, text[at]);
        if (node && node->flag == 1) return at + 1;
    }
    return 0;
}

bool DFAMaskWorder::Search(std::string_view content) const {
    const std::u32string text = DecodeUtf8(content);
    for (std::u32string_view rest = text; !rest.empty(); rest.remove_prefix(1)) {
        if (MatchAt(rest) > 0) return true;
    }
    return false;
}

std::string DFAMaskWorder::Replace(std::string_view content) const {
    std::u32string text = DecodeUtf8(content);
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t length = MatchAt(std::u32string_view(text).substr(at));
        text.replace(at, length, length, '*');
    }
    return EncodeUtf8(text);
}

bool TextUtil::IsIllegalText(std::string_view text) {
    return ToLower(text).find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz") != std::string::npos;
}

}  // namespace Astrolith
