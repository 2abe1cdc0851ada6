#include "platform/base/record.h"

#include <cmath>
#include <cstdio>

#include "platform/base/text.h"

namespace platform::detail {

bool ReadBool(const Json& json) {
    if (json.IsNumber()) return json.AsDouble() != 0;
    if (json.IsString() && EqualsIgnoringCase(json.AsString(), "true")) return true;
    if (json.IsString() && EqualsIgnoringCase(json.AsString(), "false")) return false;
    return json.AsBool();
}

int64_t ReadInteger(const Json& json, int64_t min, int64_t max) {
    std::optional<int64_t> value;
    if (json.IsString()) {
        value = ParseLong(json.AsString());
    } else if (json.IsInteger()) {
        value = json.AsLong();
    } else if (const double real = json.AsDouble(); real == std::trunc(real) && std::fabs(real) < 0x1p63) {
        value = static_cast<int64_t>(real);
    }
    if (!value || *value < min || *value > max)
        throw JsonError("Expected an integer within the field's range");
    return *value;
}

double ReadReal(const Json& json, double max) {
    const std::optional<double> value = json.IsString() ? ParseDouble(json.AsString()) : json.AsDouble();
    if (!value || std::fabs(*value) > max) throw JsonError("Expected a number within the field's range");
    return *value;
}

NullableString ReadText(const Json& json) {
    if (json.IsNull()) return nullptr;
    return json.IsNumber() || json.IsBool() ? json.Dump() : json.AsString();
}

DateTime ReadDate(const Json& json) {
    DateTime date;
    const int fields =
        std::sscanf(json.AsString().c_str(), "%4d%*1[-/]%2d%*1[-/]%2d%*1[ T]%2d:%2d:%2d", &date.year,
                    &date.month, &date.day, &date.hour, &date.minute, &date.second);
    if (fields < 3) throw JsonError("Expected a date");
    return date;
}

Json WriteDate(const DateTime& date) {
    return date.ToString("yyyy/MM/dd hh:mm:ss");
}

const Json* FindField(const Json::Members& members, std::string_view name) {
    if (const Json* exact = members.Find(name)) return exact;
    for (const auto& [key, value] : members) {
        if (EqualsIgnoringCase(key, name)) return &value;
    }
    return nullptr;
}

void RethrowInField(const JsonError& error, const char* name) {
    throw JsonError(Format("{0}: {1}", name, error.what()));
}

}  // namespace platform::detail
