#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "framework/prelude.h"
#include "platform/base/record.h"

/// The bases of all protocol messages. A message names its data record and itself:
///
///     struct C2S_info : C2SJsonProto<C2S_info_data, "C2S_info"> {};
///     struct S2C_push : S2CJsonProto<Json, "S2C_push"> {};
///
/// ToJson and FromJson work on every message, so a server can read requests and write replies.
namespace Astrolith {

/// A message name as a template argument.
template <size_t Size>
struct ProtoName {
    constexpr ProtoName(const char (&name)[Size]) {
        for (size_t i = 0; i < Size; ++i) text[i] = name[i];
    }

    char text[Size]{};
};

/// A message's `data`: a record that may be missing, or any JSON value for an untyped message.
template <class T>
using ProtoData = std::conditional_t<std::is_same_v<T, Json>, Json, Ref<T>>;

struct BaseJsonProto {
    /// The message name.
    std::string type;

    RECORD_FIELDS(BaseJsonProto, type)
};

/// A request, from the client to the server.
struct BaseC2SJsonProto : BaseJsonProto {
    virtual ~BaseC2SJsonProto() = default;

    virtual Json WriteJson() const = 0;

    /// Sends through WSNetMgr; false when the request was refused, and then it is gone.
    bool Send() const;

protected:
    Json Envelope(Json data) const;
};

/// A reply or a push, from the server to the client.
struct BaseS2CJsonProto : BaseJsonProto {
    virtual ~BaseS2CJsonProto() = default;

    /// Reads `err` and `type`; a reply class reads its data too.
    virtual void ReadJson(const Json& json);

    bool HasError() const { return !err.empty(); }

    /// The received text, for handlers that must know which members the server sent.
    const std::string& GetJson() const { return mJson; }
    void SetJson(std::string rawJson) { mJson = std::move(rawJson); }

    /// The server's error text; null or empty on success.
    NullableString err;

    RECORD_FIELDS_WITH_BASE(BaseS2CJsonProto, BaseJsonProto, err)

protected:
    Json Envelope(Json data) const;

private:
    std::string mJson;
};

/// Reads the member "data" of a message's JSON, if it has one.
template <class Data>
void ReadProtoData(const Json& json, Data& data) {
    if (const Json* member = platform::detail::FindField(json.AsObject(), "data")) FromJson(*member, data);
}

template <class T, ProtoName Name>
struct C2SJsonProto : BaseC2SJsonProto {
    using Data = T;
    static constexpr const char* kName = Name.text;

    C2SJsonProto() { type = kName; }

    Json WriteJson() const override { return Envelope(ToJson(data)); }
    void ReadJson(const Json& json) { ReadProtoData(json, data); }

    /// Empty until the message class or the sender creates the record.
    ProtoData<T> data;
};

template <class T, ProtoName Name>
struct S2CJsonProto : BaseS2CJsonProto {
    using Data = T;
    static constexpr const char* kName = Name.text;

    S2CJsonProto() { type = kName; }

    Json WriteJson() const { return Envelope(ToJson(data)); }
    void ReadJson(const Json& json) override {
        BaseS2CJsonProto::ReadJson(json);
        ReadProtoData(json, data);
    }

    /// Empty when the server sent none, as it may with an error.
    ProtoData<T> data;
};

/// Builds a request around a record and sends it: `SendRequest<C2S_invited>({.invite_code = code})`.
template <class Request>
bool SendRequest(typename Request::Data data = {}) {
    Request request;
    request.data = Make<typename Request::Data>(std::move(data));
    return request.Send();
}

}  // namespace Astrolith
