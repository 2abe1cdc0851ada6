#include "platform/base/ref.h"

#include <stdexcept>

#include "platform/base/type_name.h"

namespace platform::detail {

void ThrowEmptyReference(const std::type_info& handle) {
    throw std::logic_error("Empty reference: " + FullTypeName(handle));
}

void ThrowInvalidCast(const std::type_info& from, const std::type_info& to) {
    throw std::logic_error("Invalid cast from " + FullTypeName(from) + " to " + FullTypeName(to));
}

}  // namespace platform::detail
