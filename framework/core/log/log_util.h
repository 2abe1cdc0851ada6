#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"

namespace platform {
class Json;
template <class T>
Json ToJson(const T& value);
}  // namespace platform

namespace Astrolith {

/// Writes to the log stream. Ordinary messages can be switched off; warnings and errors cannot.
/// A message is a text or any other value that Format takes.
class LogUtil : public ProcessWide<LogUtil> {
public:
    using Serializer = Delegate<std::string(const Json&)>;

    bool IsEnableLog = true;
    /// Writes the objects of LogObject.
    Serializer SerializeFunc;

    static void EnableLog(bool isEnableLog, Serializer serializeFunc);

    static void Log(const FormatArg& message);
    static void LogWarning(const FormatArg& message);
    static void LogError(const FormatArg& message);

    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        if (Get().IsEnableLog) Log(Format(format, args...));
    }

    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogError(Format(format, args...));
    }

    /// The prefix and, on the next line, the record as JSON with its tokens masked.
    template <class T>
    static void LogObject(std::string_view prefix, const T& obj) {
        if (Get().IsEnableLog) LogJson(prefix, ToJson(obj));
    }

private:
    static void LogJson(std::string_view prefix, const Json& json);
};

}  // namespace Astrolith
