#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

/// Bare SDL drawing one opaque and one translucent full-screen picture.
inline constexpr const char* kFloor = "floor";

/// Times differ from machine to machine, so a case is judged by its ratio to another case of the same run.
struct Case {
    std::string name;
    void (*run)(benchmark::State&) = nullptr;
    /// The name of the case that it is compared with; none for a case that only serves as a baseline.
    std::string baseline;
    /// The highest ratio that passes; 0 sets no limit.
    double limit = 0;
    /// For slow cases: a fixed number of iterations.
    int iterations = 0;
    /// The case reports its own times with `State::SetIterationTime`.
    bool timesItself = false;
};

/// Adds a case, from any file of this folder:
///
///     const bench::Registration scrolling({"lobby/scrolling", ScrollLobby, bench::kFloor, 2});
///
/// Every run of a case starts without process-wide state.
struct Registration {
    explicit Registration(Case entry);
};

}  // namespace bench
