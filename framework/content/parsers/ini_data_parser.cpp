#include "framework/content/parsers/ini_data_parser.h"

#include <stdexcept>

#include "framework/content/parsers/text_lines.h"

namespace Astrolith {

void IniDataValue::Set(const NullableString& newValue, const NullableString& newComment) {
    if (!newValue.IsNull()) value = newValue;
    if (!newComment.IsNull()) comment = newComment;
}

void IniDataSection::Set(const std::string& key, const NullableString& value, const NullableString& comment) {
    if (!datas.Contains(key)) datas.Set(key, Make<IniDataValue>());
    datas.At(key)->Set(value, comment);
}

void IniDataParser::InitFormBuffer(ByteView buffer, const Encoding& encoding) {
    InitFormString(encoding.toText(buffer));
}

void IniDataParser::InitFormFile(const std::string& file, const Encoding& encoding) {
    if (!FileExists(file)) WriteFileAtomically(file, "");
    InitFormBuffer(BytesOf(ReadRequiredFile(file)), encoding);
}

void IniDataParser::InitFormString(std::string_view buffer) {
    ClearData();
    std::string section;
    NullableString comment;
    int lineNumber = 0;
    for (const std::string& line : TrimmedLines(buffer)) {
        ++lineNumber;
        if (line.empty()) continue;
        if (line.starts_with("//") || line.starts_with('#') || line.starts_with(';')) {
            comment = line;
        } else if (line.starts_with('[') && line.ends_with(']')) {
            section = line.substr(1, line.size() - 2);
        } else if (const size_t equals = line.find('='); equals != line.npos) {
            Set(section, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)), comment);
        } else {
            throw std::runtime_error(
                Format("initialize is error : {0} 行填写错误, {1}", lineNumber, HintString));
        }
    }
}

Ref<IniDataSection> IniDataParser::GetSection(const std::string& section) const {
    const auto found = m_ConfigData.find(section);
    return found == m_ConfigData.end() ? nullptr : found->second;
}

NullableString IniDataParser::Get(const std::string& section, const std::string& key) const {
    const Ref<IniDataValue> data = GetValue(section, key);
    return data ? data->value : nullptr;
}

Ref<IniDataValue> IniDataParser::GetValue(const std::string& section, const std::string& key) const {
    const Ref<IniDataSection> found = GetSection(section);
    const Ref<IniDataValue> data = found ? found->Get(key) : nullptr;
    return data && !data->value.IsNull() ? data : nullptr;
}

void IniDataParser::Set(const std::string& section, const std::string& key, const NullableString& value,
                        const NullableString& comment) {
    Ref<IniDataSection>& target = m_ConfigData[section];
    if (!target) target = Make<IniDataSection>(section);
    target->Set(key, value, comment);
}

void IniDataParser::Remove(const std::string& section, const std::string& key) {
    if (const Ref<IniDataSection> found = GetSection(section)) found->Remove(key);
}

std::string IniDataParser::GetString() const {
    std::string text;
    for (const auto& [name, section] : m_ConfigData) Content(text, *section);
    return text;
}

void IniDataParser::Content(std::string& builder, const IniDataSection& section) {
    if (!section.section.empty()) builder += Format("[{0}]", section.section) + '\n';
    for (const auto& [key, data] : section.datas) {
        if (!data->comment.empty()) builder += data->comment.Str() + '\n';
        builder += Format("{0}={1}", key, data->value) + '\n';
    }
}

}  // namespace Astrolith
