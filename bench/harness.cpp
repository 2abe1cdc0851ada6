/*
 * Runs the registered measurements and prints them as one table, each figure judged against its
 * baseline's. Registration objects fill two lists before main, which picks entries by a part of
 * their name. Surveys run first, each in a forked child that reports through a temporary file;
 * cases then run in this process through Google Benchmark. A measurement that fails becomes NaN,
 * which PrintRow turns into a failed row and main into exit status 1.
 */
#include "bench/harness.h"

#include "bench/running_game.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>

#include "platform/base/process.h"
#include "platform/base/record.h"
#include "platform/base/text.h"

namespace bench {

// Lists the members for Boost.Describe by hand, so a new member of Figure stays undescribed until
// it is added here.
BOOST_DESCRIBE_STRUCT(Figure, (), (name, value, baseline, limit, unit))

namespace {

/// Filled before `main` starts.
std::vector<Case>& Cases() {
    // Built on first use, because Registration objects in other files may be constructed before
    // this file's own globals.
    static std::vector<Case> cases;
    return cases;
}

std::vector<Survey>& Surveys() {
    static std::vector<Survey> surveys;
    return surveys;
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
                // Only the first repetition inserts; later ones can only lower the value, so 5.2,
                // 4.9 and 5.0 leave 4.9. The time is per iteration, in the milliseconds that
                // Schedule asks for. Aggregate runs, such as mean and deviation, are passed over.
                double& best = milliseconds.try_emplace(run.run_name.function_name, run.GetAdjustedCPUTime())
                                   .first->second;
                best = std::min(best, run.GetAdjustedCPUTime());
            }
        }
    }

    std::map<std::string, double> milliseconds;
};

/// The cases whose names hold `part`, their baselines and the floor.
std::vector<Case> Select(const std::string& part) {
    std::vector<Case> chosen;
    for (const Case& candidate : Cases()) {
        // Asking for "scrolling" thus keeps lobby/scrolling and also "floor" and "copy", which it
        // names as baselines. This goes one level deep: a baseline's own baseline is not added.
        const auto asksForIt = [&](const Case& entry) {
            return platform::Contains(entry.name, part) &&
                   (entry.name == candidate.name || entry.baseline == candidate.name ||
                    entry.alsoAgainst == candidate.name);
        };
        if (candidate.name == kFloor || std::any_of(Cases().begin(), Cases().end(), asksForIt))
            chosen.push_back(candidate);
    }
    std::stable_partition(chosen.begin(), chosen.end(),
                          [](const Case& entry) { return entry.baseline.empty(); });
    return chosen;
}

void Schedule(const Case& entry) {
    // The teardown follows every call, including each repetition and the trial calls by which the
    // library finds an iteration count. It comes after the timed loop, so it does not count.
    auto* scheduled =
        benchmark::RegisterBenchmark(entry.name.c_str(), [run = entry.run](benchmark::State& state) {
            run(state);
            platform::TearDownProcess();
        });
    scheduled->Unit(benchmark::kMillisecond)->Repetitions(7);
    if (entry.iterations > 0)
        scheduled->Iterations(entry.iterations);
    else
        scheduled->MinTime(0.15);
}

/// A case that failed has no number.
std::vector<Figure> RunCases(const std::vector<Case>& cases) {
    // The repetitions take turns, so that a busy moment does not fall on all of one case's.
    std::string words[] = {"pelmora-bench", "--benchmark_enable_random_interleaving=true"};
    // Google Benchmark gets its own argument list, so the name typed by the user never reaches its
    // flag parser. The count of 2 leaves out the closing null.
    char* arguments[] = {words[0].data(), words[1].data(), nullptr};
    int count = 2;
    benchmark::Initialize(&count, arguments);
    for (const Case& entry : cases) Schedule(entry);
    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();

    std::vector<Figure> figures;
    for (const Case& entry : cases) {
        // Inserts NaN when no repetition succeeded and otherwise finds the stored best.
        const double best = times.milliseconds.try_emplace(entry.name, NAN).first->second;
        figures.push_back({entry.name, best, entry.baseline, entry.limit});
        // A second baseline gives a second row with the same name and time.
        if (!entry.alsoAgainst.empty())
            figures.push_back({entry.name, best, entry.alsoAgainst, entry.alsoLimit});
    }
    return figures;
}

/// In a child process, whose heap and caches no other measurement has touched.
std::vector<Figure> RunSurvey(const Survey& survey) {
    std::FILE* report = std::tmpfile();
    // The file is opened before the fork so that parent and child share it, along with its
    // position; hence the parent's rewind before reading.
    const pid_t child = report ? fork() : -1;
    if (child == 0) {
        try {
            // The whole text is made before anything is written, so a survey that throws leaves
            // the file empty, which the parent reports as NaN.
            std::fputs(platform::ToJson(survey.run()).Dump().c_str(), report);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", survey.name.c_str(), error.what());
        }
        // _exit skips the parent's inherited exit handlers and static destructors, but also the
        // flushing of stdio, so that is done first.
        std::fflush(nullptr);
        _exit(0);
    }

    std::string text;
    if (child > 0 && waitpid(child, nullptr, 0) == child) {
        std::rewind(report);
        for (int letter; (letter = std::fgetc(report)) != EOF;) text += static_cast<char>(letter);
    }
    if (report) std::fclose(report);
    if (text.empty()) return {{survey.name, NAN}};
    return platform::FromJson<std::vector<Figure>>(platform::Json::Parse(text));
}

/// Whether the figure was measured and kept its limit.
bool PrintRow(const Figure& figure, const std::vector<Figure>& table) {
    std::printf("%-48s", figure.name.c_str());
    const auto baseline = std::ranges::find(table, figure.baseline, &Figure::name);
    // At 6 ms against a floor of 4 ms, 1.5 is judged. Without a baseline in the table the value
    // itself is judged, and NaN on either side makes the result NaN.
    const double judged = figure.value / (baseline == table.end() ? 1 : baseline->value);
    if (std::isnan(judged)) {
        std::printf(" not measured\n");
        return false;
    }
    std::printf(" %9.3f %-6s  %-28s", figure.value, figure.unit.c_str(), figure.baseline.c_str());
    if (baseline == table.end())
        std::printf(" %7s", "");
    else
        std::printf(" %7.3f", judged);
    const bool passes = figure.limit <= 0 || judged <= figure.limit;
    if (figure.limit > 0) std::printf(" %6.4g  %s", figure.limit, passes ? "ok" : "MISSED");
    std::printf("\n");
    return passes;
}

bool Knows(const std::string& part) {
    const auto matches = [&](const auto& entry) { return platform::Contains(entry.name, part); };
    return std::ranges::any_of(Cases(), matches) || std::ranges::any_of(Surveys(), matches);
}

/// Whether all figures kept their limits.
bool MeasureAndPrint(const std::string& part) {
    // Surveys go before the cases because a forked child inherits this process's heap, which the
    // cases would have used by then.
    std::vector<Figure> surveyed;
    for (const Survey& survey : Surveys()) {
        if (platform::Contains(survey.name, part))
            std::ranges::copy(RunSurvey(survey), std::back_inserter(surveyed));
    }
    // Select adds the floor even if no case matches, so surveys can be compared with it.
    std::vector<Figure> table = RunCases(Select(part));
    std::ranges::copy(surveyed, std::back_inserter(table));

    std::printf("%-48s %9s %-6s  %-28s %7s %6s\n", "case", "figure", "", "baseline", "ratio", "limit");
    bool allPass = true;
    // Unlike &&, this still prints the remaining rows after one has failed.
    for (const Figure& figure : table) allPass &= PrintRow(figure, table);
    return allPass;
}

}  // namespace

double CpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Registration::Registration(Case entry) {
    Cases().push_back(std::move(entry));
}

Registration::Registration(Survey entry) {
    Surveys().push_back(std::move(entry));
}

}  // namespace bench

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == std::string_view("--screens")) {
        bench::SaveScreens(argv[2]);
        return 0;
    }
    const std::string part = argc > 1 ? argv[1] : "";
    // "--help" normally matches no name and so lands here too, but exits with 0 instead of 2.
    if (argc > 2 || !bench::Knows(part)) {
        std::fprintf(
            stderr,
            "Usage: pelmora-bench [part of a case's name]\n"
            "       pelmora-bench --screens FOLDER\n"
            "Exits with 1 when a case misses its limit. The second form saves every view's pixels.\n");
        return part == "--help" ? 0 : 2;
    }
    return bench::MeasureAndPrint(part) ? 0 : 1;
}
