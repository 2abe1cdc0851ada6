#pragma once

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/json.h"
#include "platform/base/nullable_string.h"
#include "platform/base/ref.h"

/// Describes a record's fields once, inside its class; the list drives reading and writing.
///
///     struct Egg : Prize {
///         int left = 0;
///         NullableString name;
///         Ref<Reward> reward;
///         ListRef<int> ids;
///         RECORD_FIELDS_WITH_BASE(Egg, Prize, left, name, reward, ids)
///     };
///
/// A field is a bool, number, enumeration, std::string, NullableString, DateTime, Json or record, or a Ref,
/// std::optional, std::vector or text-keyed OrderedMap of those. A class that maps itself instead has the
/// members `Json WriteJson() const` and `void ReadJson(const Json&)`.
#define RECORD_FIELDS(Type, ...) BOOST_DESCRIBE_CLASS(Type, (), (__VA_ARGS__), (), ())
#define RECORD_FIELDS_WITH_BASE(Type, Base, ...) BOOST_DESCRIBE_CLASS(Type, (Base), (__VA_ARGS__), (), ())

namespace platform {

/// A list that may be null and that models can share.
template <class T>
using ListRef = Ref<std::vector<T>>;

template <class T>
ListRef<T> MakeList(std::vector<T> items = {}) {
    return Make<std::vector<T>>(std::move(items));
}

/// The items, or none for a null list.
template <class T>
const std::vector<T>& ItemsOf(const ListRef<T>& list) {
    static const std::vector<T> none;
    return list ? *list : none;
}

/// Own fields in declaration order, then the base's. Null members are written.
template <class T>
Json ToJson(const T& value);

/// Sets the fields that the JSON names (exactly, or else ignoring case) and leaves the others. Numbers,
/// booleans and texts convert into each other where that makes sense; any other mismatch throws JsonError.
template <class T>
void FromJson(const Json& json, T& value);

template <class T>
T FromJson(const Json& json) {
    T value{};
    FromJson(json, value);
    return value;
}

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <class... Args, template <class...> class Template>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public>;
template <class T>
using BasesOf = boost::describe::describe_bases<T, boost::describe::mod_public>;

template <template <class...> class List, class... Items, class Visit>
void ForEachOf(List<Items...>, [[maybe_unused]] Visit visit) {
    (visit(Items()), ...);
}

bool ReadBool(const Json& json);
int64_t ReadInteger(const Json& json, int64_t min, int64_t max);
double ReadReal(const Json& json, double max);
NullableString ReadText(const Json& json);
DateTime ReadDate(const Json& json);
Json WriteDate(const DateTime& date);
const Json* FindField(const Json::Members& members, std::string_view name);
[[noreturn]] void RethrowInField(const JsonError& error, const char* name);

}  // namespace detail

/// Calls `visit(name, field)` for each field of a record, in the order they are written.
template <class Record, class Visit>
void ForEachField(Record& record, Visit&& visit) {
    using Plain = std::remove_const_t<Record>;
    detail::ForEachOf(detail::FieldsOf<Plain>(),
                      [&](auto field) { visit(field.name, record.*field.pointer); });
    detail::ForEachOf(detail::BasesOf<Plain>(), [&]<class Base>(Base) {
        using Type =
            std::conditional_t<std::is_const_v<Record>, const typename Base::type, typename Base::type>;
        ForEachField(static_cast<Type&>(record), visit);
    });
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (requires { value.WriteJson(); }) {
        return value.WriteJson();
    } else if constexpr (std::is_same_v<T, NullableString>) {
        return value.IsNull() ? Json() : Json(value.Str());
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return detail::WriteDate(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (detail::kIs<T, Ref> || detail::kIs<T, std::optional>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (detail::kIs<T, std::vector>) {
        Json::Array items;
        for (const typename T::value_type& item : value) items.push_back(ToJson(item));
        return items;
    } else if constexpr (detail::kIs<T, OrderedMap>) {
        std::vector<Json::Members::Entry> members;
        for (const auto& [key, item] : value) members.emplace_back(key, ToJson(item));
        return Json::Members::FromDistinct(std::move(members));
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        Json::Members members;
        ForEachField(value, [&](const char* name, const auto& field) { members.Set(name, ToJson(field)); });
        return members;
    } else {
        return Json(value);
    }
}

template <class T>
void FromJson(const Json& json, T& value) {
    if constexpr (requires { value.ReadJson(json); }) {
        value.ReadJson(json);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = detail::ReadBool(json);
    } else if constexpr (std::is_integral_v<T>) {
        constexpr int64_t max =
            sizeof(T) < 8 ? static_cast<int64_t>(std::numeric_limits<T>::max()) : INT64_MAX;
        value = static_cast<T>(detail::ReadInteger(json, std::numeric_limits<T>::min(), max));
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(FromJson<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(detail::ReadReal(json, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, NullableString>) {
        value = detail::ReadText(json);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = detail::ReadText(json).Str();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = detail::ReadDate(json);
    } else if constexpr (detail::kIs<T, Ref>) {
        value = json.IsNull() ? nullptr : Make<std::remove_reference_t<decltype(*value)>>();
        if (value) FromJson(json, *value);
    } else if constexpr (detail::kIs<T, std::optional>) {
        value = json.IsNull() ? T() : T(FromJson<typename T::value_type>(json));
    } else if constexpr (detail::kIs<T, std::vector>) {
        value.clear();
        if (json.IsNull()) return;
        for (const Json& item : json.AsArray()) value.push_back(FromJson<typename T::value_type>(item));
    } else if constexpr (detail::kIs<T, OrderedMap>) {
        std::vector<typename T::Entry> entries;
        if (!json.IsNull()) {
            for (const auto& [key, item] : json.AsObject()) {
                try {
                    entries.emplace_back(key, FromJson<typename T::Entry::second_type>(item));
                } catch (const JsonError& error) {
                    detail::RethrowInField(error, key.c_str());
                }
            }
        }
        value = T::FromDistinct(std::move(entries));
    } else {
        const Json::Members& members = json.AsObject();
        ForEachField(value, [&](const char* name, auto& field) {
            try {
                if (const Json* member = detail::FindField(members, name)) FromJson(*member, field);
            } catch (const JsonError& error) {
                detail::RethrowInField(error, name);
            }
        });
    }
}

}  // namespace platform
