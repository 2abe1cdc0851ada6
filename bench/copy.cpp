#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

#include "bench/harness.h"

namespace {

constexpr std::size_t kScreenful = 720 * 1280;

/// As the system sees it; a hypervisor may report something else to the processor's own question.
std::size_t LastLevelCacheBytes() {
    for (int index = 9; index >= 0; --index) {
        std::ifstream file("/sys/devices/system/cpu/cpu0/cache/index" + std::to_string(index) + "/size");
        std::size_t kibibytes = 0;
        char unit = 0;
        if (file >> kibibytes >> unit && unit == 'K') return kibibytes << 10;
    }
    const long reported = sysconf(_SC_LEVEL3_CACHE_SIZE);
    constexpr std::size_t kCommon = 32 << 20;
    return reported > 0 ? static_cast<std::size_t>(reported) : kCommon;
}

/// Screenfuls copied in turn from one buffer to the next, round buffers twice the size of the cache, so that
/// each is read from memory and written back to it, as a scrolled frame's pixels are.
void CopyScreenful(benchmark::State& state) {
    const std::size_t count = std::max<std::size_t>(4, 2 * LastLevelCacheBytes() / (kScreenful * 4) + 1);
    std::vector<std::vector<std::uint32_t>> buffers(count,
                                                    std::vector<std::uint32_t>(kScreenful, 0xff102030));
    std::size_t from = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t to = (from + 1) % count;
        std::copy(buffers[from].begin(), buffers[from].end(), buffers[to].begin());
        benchmark::DoNotOptimize(buffers[to].data());
        from = to;
    }
}

const bench::Registration copy({bench::kCopy, CopyScreenful});

}  // namespace
