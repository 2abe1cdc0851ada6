#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "platform/base/record.h"

namespace Astrolith {

/// Objects to JSON text and back; platform/base/record.h gives the shape. Nothing is caught here.
class SerializeUtil {
public:
    template <class T>
    static std::string ToJson(const T& obj) {
        return platform::ToJson(obj).Dump();
    }

    template <class T>
    static std::string ToJsonIndented(const T& obj) {
        return platform::ToJson(obj).Dump(true);
    }

    /// Empty for an empty text and for "null". Throws JsonError for a text that is not JSON or does not fit
    /// T.
    template <class T>
    static Ref<T> ToObject(std::string_view json) {
        if (json.find_first_not_of(" \t\r\n") == json.npos) return nullptr;
        return FromJson<Ref<T>>(Json::Parse(json));
    }
};

}  // namespace Astrolith
