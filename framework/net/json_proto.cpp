/*
 * Wraps a message's data together with its header fields, and reads a reply's header back.
 */
#include "framework/net/json_proto.h"

namespace Astrolith {

Json BaseC2SJsonProto::Envelope(Json data) const {
    Json json;
    json.Set("data", std::move(data));
    json.Set("type", type);
    return json;
}

Json BaseS2CJsonProto::Envelope(Json data) const {
    Json json;
    json.Set("data", std::move(data));
    ForEachField(*this, [&json](const char* name, const auto& field) { json.Set(name, ToJson(field)); });
    return json;
}

void BaseS2CJsonProto::ReadJson(const Json& json) {
    ForEachField(*this, [&json](const char* name, auto& field) {
        // An absent member leaves its field as it was, so a reply without `type` keeps the name
        // that its constructor set.
        if (const Json* member = platform::detail::FindField(json.AsObject(), name)) FromJson(*member, field);
    });
}

}  // namespace Astrolith
