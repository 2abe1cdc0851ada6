#include "bench/harness.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "platform/base/process.h"
#include "platform/base/text.h"

namespace bench {
namespace {

/// Filled before `main` starts.
std::vector<Case>& Cases() {
    static std::vector<Case> cases;
    return cases;
}

/// Keeps each case's best repetition: whatever else the machine is doing only ever adds time.
class BestTimes : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: %s\n", run.run_name.function_name.c_str(),
                             run.error_message.c_str());
            } else if (run.run_type == Run::RT_Iteration) {
                double& best = milliseconds.try_emplace(run.run_name.function_name, run.GetAdjustedRealTime())
                                   .first->second;
                best = std::min(best, run.GetAdjustedRealTime());
            }
        }
    }

    std::map<std::string, double> milliseconds;
};

/// The cases whose names hold `part`, and their baselines.
std::vector<Case> Select(const std::string& part) {
    std::vector<Case> chosen;
    for (const Case& candidate : Cases()) {
        const auto asksForIt = [&](const Case& entry) {
            return platform::Contains(entry.name, part) &&
                   (entry.name == candidate.name || entry.baseline == candidate.name);
        };
        if (std::any_of(Cases().begin(), Cases().end(), asksForIt)) chosen.push_back(candidate);
    }
    std::stable_partition(chosen.begin(), chosen.end(),
                          [](const Case& entry) { return entry.baseline.empty(); });
    return chosen;
}

void Schedule(const Case& entry) {
    auto* scheduled =
        benchmark::RegisterBenchmark(entry.name.c_str(), [run = entry.run](benchmark::State& state) {
            run(state);
            platform::TearDownProcess();
        });
    scheduled->Unit(benchmark::kMillisecond)->Repetitions(5);
    if (entry.timesItself) scheduled->UseManualTime();
    if (entry.iterations > 0)
        scheduled->Iterations(entry.iterations);
    else
        scheduled->MinTime(0.15);
}

/// Whether the case ran and kept its limit.
bool PrintRow(const Case& entry, const std::map<std::string, double>& milliseconds) {
    std::printf("%-40s", entry.name.c_str());
    const bool isMeasured = milliseconds.contains(entry.name) &&
                            (entry.baseline.empty() || milliseconds.contains(entry.baseline));
    if (!isMeasured) {
        std::printf(" not measured\n");
        return false;
    }
    const double time = milliseconds.at(entry.name);
    std::printf(" %10.4f", time);
    bool passes = true;
    if (!entry.baseline.empty()) {
        const double ratio = time / milliseconds.at(entry.baseline);
        passes = entry.limit <= 0 || ratio <= entry.limit;
        std::printf("  %-24s %8.3f", entry.baseline.c_str(), ratio);
        if (entry.limit > 0) std::printf(" %7.3g  %s", entry.limit, passes ? "ok" : "TOO SLOW");
    }
    std::printf("\n");
    return passes;
}

}  // namespace

Registration::Registration(Case entry) {
    Cases().push_back(std::move(entry));
}

}  // namespace bench

int main(int argc, char** argv) {
    const std::vector<bench::Case> cases = bench::Select(argc > 1 ? argv[1] : "");
    if (argc > 2 || cases.empty()) {
        std::fprintf(
            stderr,
            "Usage: pelmora-bench [part of a case's name]\nExits with 1 when a case misses its limit.\n");
        return argc == 2 && std::string(argv[1]) == "--help" ? 0 : 2;
    }

    int ownArguments = 1;
    benchmark::Initialize(&ownArguments, argv);
    for (const bench::Case& entry : cases) bench::Schedule(entry);
    bench::BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();

    std::printf("%-40s %10s  %-24s %8s %7s\n", "case", "ms", "baseline", "ratio", "limit");
    bool allPass = true;
    for (const bench::Case& entry : cases) allPass &= bench::PrintRow(entry, times.milliseconds);
    return allPass ? 0 : 1;
}
