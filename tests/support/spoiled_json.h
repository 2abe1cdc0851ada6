#pragma once

#include <vector>

#include "platform/base/record.h"

/// Gives a record, and all that it holds, a value in every field and one item in every list.
template <class T>
void FillSample(T& value) {
    using namespace platform;
    if constexpr (std::is_arithmetic_v<T>) {
        value = 1;
    } else if constexpr (std::is_assignable_v<T&, const char*>) {
        value = "1";
    } else if constexpr (detail::kIs<T, Ref>) {
        FillSample(*(value = Make<std::remove_reference_t<decltype(*value)>>()));
    } else if constexpr (detail::kIs<T, std::optional>) {
        FillSample(value.emplace());
    } else if constexpr (detail::kIs<T, std::vector>) {
        FillSample(value.emplace_back());
    } else if constexpr (detail::kIs<T, OrderedMap>) {
        FillSample(value["1"]);
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        ForEachField(value, [](const char*, auto& field) { FillSample(field); });
    }
}

/// The JSON of a message in which nothing is left out.
template <class Message>
platform::Json SampleOf() {
    typename Message::Data data{};
    FillSample(data);
    return platform::Json::Members{{"type", Message::kName}, {"data", platform::ToJson(data)}};
}

/// Values that a reader is unlikely to expect: of every kind, empty, negative and huge.
const platform::Json::Array& OddValues();

/// One copy for each way to spoil one place, at any depth: left out, or replaced by one of the odd values.
std::vector<platform::Json> SpoiledCopies(const platform::Json& json);
