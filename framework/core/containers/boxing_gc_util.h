#pragma once

#include <vector>

#include "framework/prelude.h"
#include "platform/engine/time.h"

namespace Astrolith {

/// One shared Arg for each kind of number. The next call of the same operation overwrites it.
class BoxingGCUtil : ProcessWide<BoxingGCUtil> {
public:
    /// Builds the boxes ahead of their first use.
    static void Init() { Get(); }

    static const Arg& GetInt(int value) { return Get().s_Int = value; }
    static const Arg& GetUInt(unsigned value) { return Get().s_UInt = value; }
    static const Arg& GetFloat(float value) { return Get().s_Float = value; }
    static const Arg& GetDouble(double value) { return Get().s_Double = value; }

private:
    Arg s_Int = 0;
    Arg s_UInt = 0u;
    Arg s_Float = 0.0f;
    Arg s_Double = 0.0;
};

/// One shared argument list that holds the frame's duration, for calls that are made every frame.
class BoxingGCUpdateUtil : ProcessWide<BoxingGCUpdateUtil> {
public:
    /// Builds the list ahead of its first use.
    static void Init() { Get(); }

    static const std::vector<Arg>& GetDeltaTime() {
        Get().s_UpdateParam.front() = Time::Delta();
        return Get().s_UpdateParam;
    }

private:
    std::vector<Arg> s_UpdateParam = {Arg(0.0f)};
};

}  // namespace Astrolith
