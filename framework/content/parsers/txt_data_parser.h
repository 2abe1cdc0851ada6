#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Astrolith {

/// Reads a UTF-8 file of "key=part=part" lines.
class TxtDataParser {
public:
    explicit TxtDataParser(const std::string& path) { Read(path); }

    /// Adds the file's lines. A missing file or a repeated key is logged and thrown.
    void Read(const std::string& path);
    /// The parts after the key; nothing when no line has that key.
    std::optional<std::vector<std::string>> GetValue(const std::string& key) const;
    /// The trimmed lines, valid until the next `Read`.
    std::span<const std::string> GetEnumerator() const { return lineList; }
    void Dispose();

private:
    std::vector<std::string> lineList;
    std::map<std::string, std::vector<std::string>> keyDic;
};

}  // namespace Astrolith
