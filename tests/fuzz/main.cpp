#include <sys/time.h>

#include <bit>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/process.h"
#include "platform/base/text.h"
#include "tests/fuzz/mutator.h"
#include "tests/fuzz/targets.h"

namespace fuzz {
namespace {

using namespace platform;

constexpr const char* kUsage =
    "usage: pelmora-fuzz reply|tables|markup|archive (runs COUNT | seconds COUNT | replay FILE)";
/// Processor time that one input may take.
constexpr int kHangSeconds = 10;

/// How often the current input took each branch, by a hash of its two ends. It stays empty unless some code
/// was compiled with -fsanitize-coverage=trace-pc.
constexpr std::size_t kBranches = 1 << 16;
alignas(std::uint64_t) std::uint8_t hits[kBranches];
std::uintptr_t lastBlock = 0;

class Coverage {
public:
    /// Whether the last input took a branch for the first time, or a new power of two times.
    __attribute__((no_sanitize("address", "undefined"))) bool TakeHits() {
        bool isNew = false;
        for (std::size_t branch = 0; branch < kBranches; ++branch) {
            if (hits[branch] == 0) continue;
            const std::uint8_t magnitude = std::bit_floor(std::exchange(hits[branch], 0));
            isNew |= (seen_[branch] & magnitude) == 0;
            branchCount += seen_[branch] == 0;
            seen_[branch] |= magnitude;
        }
        return isNew;
    }

    int branchCount = 0;

private:
    std::uint8_t seen_[kBranches] = {};
};

/// Whatever ends the process, the input is then in `inputFile`.
void RunWatched(Target& target, const std::string& input, const std::string& inputFile) {
    WriteFileAtomically(inputFile, input);
    const itimerval limit{.it_value = {.tv_sec = kHangSeconds}};
    setitimer(ITIMER_PROF, &limit, nullptr);
    target.Run(input);
}

void Fuzz(Target& target, bool isTimed, int count, const std::string& inputFile) {
    const std::time_t start = std::time(nullptr);
    Mutator mutator(isTimed ? start : 1, target.Words());
    Coverage coverage;
    std::vector<std::string> corpus = target.Seeds();
    for (const std::string& seed : corpus) {
        RunWatched(target, seed, inputFile);
        coverage.TakeHits();
    }
    const int seedBranches = coverage.branchCount;

    int runs = 0;
    for (; (isTimed ? std::time(nullptr) - start : runs) < count; ++runs) {
        std::string input = mutator.Next(corpus);
        RunWatched(target, input, inputFile);
        if (coverage.TakeHits()) corpus.push_back(std::move(input));
    }
    std::printf("%d runs; %zu inputs kept; %d branches, %d of them from the seeds\n", runs, corpus.size(),
                coverage.branchCount, seedBranches);
}

void Main(const std::vector<std::string>& arguments) {
    if (arguments.size() != 3) throw std::invalid_argument(kUsage);
    const std::string& mode = arguments[1];
    const std::optional<int> count = ParseInt(arguments[2]);
    if (mode != "replay" && (!count || (mode != "runs" && mode != "seconds")))
        throw std::invalid_argument(kUsage);

    std::string folder = std::filesystem::temp_directory_path() / "pelmora-fuzz-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
    const std::unique_ptr<Target> target = Target::Named(arguments[0], folder);
    if (mode == "replay") {
        target->Run(ReadFile(arguments[2]).value());
    } else {
        std::printf("If this run fails, its input is %s/input\n", folder.c_str());
        // The readers log every input that they refuse. The sanitizers write past this stream.
        stderr = std::fopen("/dev/null", "w");
        std::signal(SIGPROF, [](int) { std::abort(); });
        Fuzz(*target, mode == "seconds", *count, folder + "/input");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace fuzz

extern "C" __attribute__((no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
    const std::uintptr_t block =
        reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) * 0x9e3779b97f4a7c15 >> 48;
    std::uint8_t& count = fuzz::hits[block ^ fuzz::lastBlock];
    count += count != UINT8_MAX;
    fuzz::lastBlock = block >> 1;
}

/// A hang or a failed assertion gets a stack, and a small input must not ask for much memory.
extern "C" const char* __asan_default_options() {
    return "handle_abort=1:max_allocation_size_mb=256:quarantine_size_mb=64";
}

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int status = EXIT_SUCCESS;
    try {
        fuzz::Main({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::printf("error: %s\n", error.what());
        status = EXIT_FAILURE;
    }
    platform::TearDownProcess();
    return status;
}
