#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/base/record.h"

namespace Astrolith {

/// Hands one table of the configuration file to its model. The first parser of a run reads the file: the
/// downloaded copy of the server's version when there is a readable one, else the built-in copy.
class JsonConfigParser {
public:
    using LoadedFunc = Action<JsonConfigParser&>;

    /// Loads at once. `onLoadedFunc` runs within the call; when no copy can be read it does not, and
    /// `System_ConfigInitFailed` is sent.
    JsonConfigParser(std::string assetPath, std::string configName, LoadedFunc onLoadedFunc);

    void Load() { EngineLoadConfig(); }
    /// For development: reads the file from the project's own resource folder.
    void IOLoadConfig();
    void Dispose() { onLoadedFunc = nullptr; }

    /// The table's rows in file order. Empty, with `System_ConfigInitFailed` sent, when the table is absent
    /// or its rows do not fit `T`.
    template <class T>
    ListRef<Ref<T>> ParseConfig() const {
        const Json* table = FindTable();
        if (!table) return nullptr;
        try {
            return ReadRows<T>(*table);
        } catch (const JsonError& error) {
            Fail(configName, error.what());
            return nullptr;
        }
    }

    /// Throws, naming the fault, unless the text is a configuration file that holds every registered table,
    /// each row fitting its table. A downloaded file must pass before it is kept or read.
    static void CheckFile(const std::string& text);

    /// Throws a `JsonError` that names the row, counted from 1, when a row does not fit `T`.
    template <class T>
    static ListRef<Ref<T>> ReadRows(const Json& table) {
        auto rows = MakeList<Ref<T>>();
        for (const Json& row : table.AsArray()) {
            try {
                FromJson(row, *rows->emplace_back(Make<T>()));
            } catch (const JsonError& error) {
                throw JsonError(Format("row {0}: {1}", rows->size(), error.what()));
            }
        }
        return rows;
    }

private:
    void EngineLoadConfig();
    static bool ReadDownloadedCopy();
    bool ReadBuiltInCopy() const;
    /// Deciphers the file's text into the shared tables; logs and answers false when it is unreadable, or
    /// when `isChecked` and it fails `CheckFile`.
    static bool ReadConfig(const std::string& source, const std::string& text, bool isChecked = false);
    static Json::Members Decipher(const std::string& text);
    void Finish(bool isRead);
    const Json* FindTable() const;
    static void Fail(const std::string& source, const std::string& problem);

    std::string assetPath;
    std::string configName;
    LoadedFunc onLoadedFunc;
};

}  // namespace Astrolith
