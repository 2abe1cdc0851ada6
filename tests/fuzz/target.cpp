#include "tests/fuzz/target.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "framework/core/app/app_const.h"
#include "platform/base/process.h"
#include "platform/engine/device.h"

namespace fuzz {

const std::string& DataFolder() {
    // Never destroyed, so that it outlives the exit handler that removes it.
    static const std::string& folder = *[] {
        auto* made = new std::string(std::filesystem::temp_directory_path() / "pelmora-fuzz-XXXXXX");
        if (!mkdtemp(made->data())) throw std::runtime_error("cannot create " + *made);
        std::atexit([] { std::filesystem::remove_all(DataFolder()); });
        // The readers log every input that they refuse. The sanitizers and the fuzzer write past this stream.
        stderr = std::fopen("/dev/null", "w");
        return made;
    }();
    return folder;
}

void Expect(bool isKept, const char* promise) {
    if (isKept) return;
    std::printf("broken promise: %s\n", promise);
    std::fflush(stdout);
    std::abort();
}

bool IsPlain(std::string_view input) {
    return input.starts_with('{');
}

const std::string& StartProcess() {
    platform::TearDownProcess();
    platform::Device::SetDataFolder(DataFolder());
    Astrolith::AppProjectInfo::Get().AESKey = Astrolith::AppProjectInfo::Get().AESIVector =
        "0123456789abcdef";
    return DataFolder();
}

}  // namespace fuzz
