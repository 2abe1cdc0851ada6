#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

/// Bare SDL drawing one opaque and one translucent full-screen picture.
inline constexpr const char* kFloor = "floor";
/// One screenful copied from memory to memory: what a frame that mostly moves pixels is bound by.
inline constexpr const char* kCopy = "copy";

/// Times differ from machine to machine, so a case is judged by its ratio to another case of the same run.
/// They are processor times, which other programs hardly disturb.
struct Case {
    std::string name;
    void (*run)(benchmark::State&) = nullptr;
    /// The name of the case that it is compared with; none for a case that only serves as a baseline.
    std::string baseline;
    /// The highest ratio that passes; 0 sets no limit.
    double limit = 0;
    /// For slow cases: a fixed number of iterations.
    int iterations = 0;
    /// A second baseline and its limit, for a case bound by memory as much as by computing.
    std::string alsoAgainst;
    double alsoLimit = 0;
};

/// One row of the table.
struct Figure {
    std::string name;
    double value = 0;
    std::string baseline;
    /// The highest ratio that passes or, without a baseline, the highest value; 0 sets no limit.
    double limit = 0;
    std::string unit = "ms";
};

/// For what no loop can time. It runs once, in a process of its own, and may compare its figures with the
/// floor.
struct Survey {
    std::string name;
    std::vector<Figure> (*run)() = nullptr;
};

/// The processor time that this process has used.
double CpuMilliseconds();

/// Adds a case or a survey, from any file of this folder:
///
///     const bench::Registration scrolling({"lobby/scrolling", ScrollLobby, bench::kFloor, 2});
///
/// Every run of a case starts without process-wide state.
struct Registration {
    explicit Registration(Case entry);
    explicit Registration(Survey entry);
};

}  // namespace bench
