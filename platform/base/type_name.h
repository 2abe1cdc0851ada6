#pragma once

#include <string>
#include <typeinfo>

namespace platform {

/// The name with its namespaces: "platform::Object".
std::string FullTypeName(const std::type_info& type);

/// The bare class name: "Object".
std::string TypeName(const std::type_info& type);

}  // namespace platform
