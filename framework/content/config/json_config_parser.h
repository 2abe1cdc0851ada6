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
            auto rows = MakeList<Ref<T>>();
            for (const Json& row : table->AsArray()) FromJson(row, *rows->emplace_back(Make<T>()));
            return rows;
        } catch (const JsonError& error) {
            Fail(configName, error.what());
            return nullptr;
        }
    }

private:
    void EngineLoadConfig();
    static bool ReadDownloadedCopy();
    bool ReadBuiltInCopy() const;
    /// Deciphers the file's text into the shared tables; logs and answers false when it is unreadable.
    static bool ReadConfig(const std::string& source, const std::string& text);
    void Finish(bool isRead);
    const Json* FindTable() const;
    static void Fail(const std::string& source, const std::string& problem);

    std::string assetPath;
    std::string configName;
    LoadedFunc onLoadedFunc;
};

}  // namespace Astrolith
