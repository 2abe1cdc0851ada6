#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/net/encode_const.h"
#include "platform/base/nullable_string.h"
#include "platform/base/ordered_map.h"

namespace Astrolith {

struct IniDataValue {
    /// A null argument keeps what was there.
    void Set(const NullableString& newValue, const NullableString& newComment);

    NullableString value;
    /// A whole line, with its marker.
    NullableString comment;
};

struct IniDataSection {
    explicit IniDataSection(std::string section) : section(std::move(section)) {}

    void Set(const std::string& key, const NullableString& value, const NullableString& comment);
    Ref<IniDataValue> Get(const std::string& key) const { return datas.GetOr(key); }
    void Remove(const std::string& key) { datas.Remove(key); }

    std::string section;
    OrderedMap<std::string, Ref<IniDataValue>> datas;
};

/// Reads and writes "[section]" and "key=value" lines. A comment line belongs to every key after it, up to
/// the next comment line. Keys before the first header, and calls without a section, use the section "".
class IniDataParser {
public:
    using Sections = std::map<std::string, Ref<IniDataSection>>;

    static constexpr std::string_view HintString = "注释使用 # ; //  数据格式为 key=value, 不支持回车";

    IniDataParser() = default;
    IniDataParser(ByteView bytes, const Encoding& encoding) { InitFormBuffer(bytes, encoding); }
    IniDataParser(const std::string& file, const Encoding& encoding) { InitFormFile(file, encoding); }
    explicit IniDataParser(std::string_view data) { InitFormString(data); }

    /// These replace the data. A line without "=" throws, and what came before it stays.
    void InitFormBuffer(ByteView buffer, const Encoding& encoding);
    /// A missing file is created empty.
    void InitFormFile(const std::string& file, const Encoding& encoding);
    void InitFormString(std::string_view buffer);

    /// Whatever is absent reads as null.
    Sections& GetData() { return m_ConfigData; }
    Ref<IniDataSection> GetSection(const std::string& section = "") const;
    NullableString Get(const std::string& key) const { return Get("", key); }
    NullableString Get(const std::string& section, const std::string& key) const;
    Ref<IniDataValue> GetValue(const std::string& key) const { return GetValue("", key); }
    Ref<IniDataValue> GetValue(const std::string& section, const std::string& key) const;
    bool Has(const std::string& key) const { return Has("", key); }
    bool Has(const std::string& section, const std::string& key) const { return !Get(section, key).IsNull(); }

    void Set(const std::string& key, const NullableString& value) { Set("", key, value); }
    void Set(const std::string& section, const std::string& key, const NullableString& value,
             const NullableString& comment = nullptr);
    void Remove(const std::string& key) { Remove("", key); }
    void Remove(const std::string& section, const std::string& key);
    void ClearSection(const std::string& section = "") { m_ConfigData.erase(section); }
    void ClearData() { m_ConfigData.clear(); }

    /// Sections in the order of their names' bytes, keys as they were first set.
    std::string GetString() const;
    /// Appends the lines of one section.
    static void Content(std::string& builder, const IniDataSection& section);

private:
    Sections m_ConfigData;
};

}  // namespace Astrolith
