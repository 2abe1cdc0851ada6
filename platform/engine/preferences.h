#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/base/process.h"

namespace platform {

/// The device's key-value store, kept in the data folder. It saves itself at the end of every frame that
/// changed it. Reading a key as another kind than it holds gives the fallback.
class PreferenceStore : public ProcessWide<PreferenceStore> {
public:
    /// Reads the file; a damaged one is set aside.
    PreferenceStore();

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(const std::string& key) const { return values_.contains(key); }
    void DeleteKey(const std::string& key);

    /// Replaces the file in one step when anything has changed. A failure is logged.
    void Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Read(const std::string& key, const T& fallback) const;
    void Set(const std::string& key, Value value);
    void MarkChanged();
    void Load();
    void SetFileAside(const char* problem) const;

    std::string file_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
};

}  // namespace platform
