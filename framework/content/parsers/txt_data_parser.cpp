#include "framework/content/parsers/txt_data_parser.h"

#include "framework/content/parsers/text_lines.h"
#include "framework/core/log/log_util.h"
#include "framework/net/encode_const.h"

namespace Astrolith {

void TxtDataParser::Read(const std::string& path) {
    try {
        for (const std::string& line :
             TrimmedLines(EncodeConst::UTF8.toText(BytesOf(ReadRequiredFile(path))))) {
            lineList.push_back(line);
            const std::vector<std::string> parts = Split(line, '=');
            if (!keyDic.try_emplace(parts.front(), parts.begin() + 1, parts.end()).second)
                throw std::runtime_error(Format("{0} repeats the key '{1}'", path, parts.front()));
        }
    } catch (const std::exception& error) {
        LogUtil::LogError(error.what());
        throw;
    }
}

std::optional<std::vector<std::string>> TxtDataParser::GetValue(const std::string& key) const {
    const auto found = keyDic.find(key);
    if (found == keyDic.end()) return std::nullopt;
    return found->second;
}

void TxtDataParser::Dispose() {
    lineList.clear();
    keyDic.clear();
}

}  // namespace Astrolith
