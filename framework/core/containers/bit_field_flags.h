#pragma once

#include <cstdint>

namespace Astrolith {

/// A set of 64 flags. The changing operations return the new value.
struct BitFieldFlags {
    std::int64_t Value = 0;

    std::int64_t AddFlag(std::int64_t flag) { return Value |= flag; }
    std::int64_t RemoveFlag(std::int64_t flag) { return Value &= ~flag; }
    std::int64_t ModifyFlag(bool isRemove, std::int64_t flag) {
        return isRemove ? RemoveFlag(flag) : AddFlag(flag);
    }
    /// True when any of the flag's bits is set.
    bool HasFlag(std::int64_t flag) const { return (Value & flag) != 0; }
};

}  // namespace Astrolith
