/*
 * Holds settings in a map and mirrors them to a JSON file. Changes go through `MarkChanged`, which
 * queues one `Save` for the end of the frame, however many keys were touched. A file that fails to
 * load is renamed and the store starts empty, and a failed write is logged, so neither error
 * reaches the caller.
 */
#include "platform/engine/preferences.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/base/files.h"
#include "platform/base/frame.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/engine/device.h"

namespace platform {

PreferenceStore::PreferenceStore() : file_(Device::DataFolder() + "/preferences.json") {
    if (!FileExists(file_)) return;
    // It holds what opens the account, and an earlier build may have left it readable by others.
    MakeOwnerOnly(file_);
    try {
        Load();
    } catch (const std::exception& error) {
        // `Load` fills the map as it goes, so a fault in a later entry would otherwise leave the
        // earlier ones in place.
        values_.clear();
        SetFileAside(error.what());
    }
}

void PreferenceStore::Load() {
    const std::optional<std::string> text = ReadFile(file_);
    if (!text) throw std::runtime_error("it cannot be read");
    const Json stored = Json::Parse(*text);
    for (const auto& [key, value] : stored.AsObject()) {
        // The kind chosen here decides which getter finds the value later.
        if (value.IsInteger()) {
            values_[key] = value.AsInt();
        } else if (value.IsNumber()) {
            values_[key] = value.AsFloat();
        } else {
            values_[key] = value.AsString();
        }
    }
}

void PreferenceStore::SetFileAside(const char* problem) const {
    std::string aside = file_ + ".damaged";
    // Takes the first free name of .damaged, .damaged2, .damaged3 and so on, so that files set
    // aside before are kept.
    for (int number = 2; FileExists(aside); ++number) aside = Format("{0}.damaged{1}", file_, number);
    const bool moved = std::rename(file_.c_str(), aside.c_str()) == 0;
    Log::Error(Format("[Preferences]{0} is damaged ({1}); {2}", file_, problem,
                      moved ? "it is kept as " + aside : "it could not be set aside"));
}

void PreferenceStore::Save() {
    // The flag is cleared before writing, so after a failed write the next attempt comes with the
    // next change.
    if (!std::exchange(changed_, false)) return;
    Json stored{Json::Members()};
    for (const auto& [key, value] : values_) {
        stored.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    try {
        // It holds what opens the account.
        WriteFileAtomically(file_, stored.Dump(true), Readers::Owner);
    } catch (const std::exception& error) {
        Log::Error(Format("[Preferences]Not saved: {0}", error.what()));
    }
}

template <class T>
T PreferenceStore::Read(const std::string& key, const T& fallback) const {
    const auto entry = values_.find(key);
    // `get_if` gives null for another kind, so a missing key and a mismatch both end in the
    // fallback. Nothing is converted: `GetFloat` on a stored int gives the fallback.
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    return Read(key, fallback);
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    return Read(key, fallback);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    return Read(key, fallback);
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    // JSON has no way to write the others, and the file would count as damaged.
    Set(key, std::isfinite(value) ? value : 0);
}

void PreferenceStore::Set(const std::string& key, Value value) {
    // A new entry starts as the int 0. Without the `isNew` test, setting a new key to 0 would look
    // like no change and never be saved.
    const auto [entry, isNew] = values_.try_emplace(key);
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    MarkChanged();
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) MarkChanged();
}

void PreferenceStore::MarkChanged() {
    if (!std::exchange(changed_, true)) AtEndOfFrame([] { Get().Save(); });
}

}  // namespace platform
