/*
 * Turns messages and records into text and hands them to the log stream at the matching level,
 * under process-wide settings that EnableLog replaces.
 */
#include "framework/core/log/log_util.h"

#include "framework/core/log/secret_mask.h"
#include "platform/base/json.h"
#include "platform/base/log.h"

namespace Astrolith {

void LogUtil::EnableLog(bool isEnableLog, Serializer serializeFunc) {
    Get().IsEnableLog = isEnableLog;
    Get().SerializeFunc = std::move(serializeFunc);
}

void LogUtil::Log(const FormatArg& message) {
    if (Get().IsEnableLog) Log::Info(ToText(message));
}

void LogUtil::LogWarning(const FormatArg& message) {
    Log::Warning(ToText(message));
}

void LogUtil::LogError(const FormatArg& message) {
    Log::Error(ToText(message));
}

void LogUtil::LogJson(std::string_view prefix, const Json& json) {
    const Serializer& serialize = Get().SerializeFunc;
    // Without a serializer the JSON's own Dump is used; either way the text is masked before it
    // joins the message.
    LogFormat("{0}\n{1}", prefix, MaskSecrets(serialize ? serialize(json) : json.Dump()));
}

}  // namespace Astrolith
