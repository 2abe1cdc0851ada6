/*
 * Reports on the machine from /proc, uname, SDL and the C library, and offers small desktop
 * services. The static methods share one process-wide DeviceState, which the setters change.
 * SetDataFolder has to succeed before DataFolder or Identifier is called, as both throw without
 * it. The clipboard and the default URL opener depend on whether SDL's video is running: without
 * it, they stay inside the process and its log.
 */
#include "platform/engine/device.h"

#include <SDL.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <stdexcept>
#include <thread>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/process.h"
#include "platform/base/text.h"

namespace platform {
namespace {

/// The value of the first "name : value" line of a system file's text.
std::string FieldOf(std::string_view text, std::string_view name) {
    for (const std::string& line : Split(text, '\n')) {
        // Cuts at the first colon, so a value may hold more of them.
        const std::size_t colon = line.find(':');
        if (colon != line.npos && Trim(line.substr(0, colon)) == name) return Trim(line.substr(colon + 1));
    }
    return "";
}

DeviceFacts ReadFacts() {
    utsname system{};
    uname(&system);
    // An unreadable file counts as empty text, which leaves the processor's type empty and its
    // megahertz 0.
    const std::string processors = ReadFile("/proc/cpuinfo").value_or("");
    return {
        .name = "Desktop",
        .model = Format("Desktop {0}", system.machine),
        .operatingSystem = Format("{0} {1}", system.sysname, system.release),
        .processorType = FieldOf(processors, "model name"),
        .processorCount = SDL_GetCPUCount(),
        .processorMegahertz = TruncateToInt(ParseDouble(FieldOf(processors, "cpu MHz")).value_or(0)),
        .memoryMegabytes = SDL_GetSystemRAM(),
    };
}

struct DeviceState : ProcessWide<DeviceState> {
    std::optional<DeviceFacts> facts;
    // Joined without a separator, so InstallFolder has to end in a slash.
    std::string assetsFolder = InstallFolder() + "assets";
    std::string dataFolder;
    std::string clipboard;
    // Unset means the default for the situation; set but empty means that addresses are only
    // logged.
    std::optional<std::string> urlOpener;
};

bool HasDesktop() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

// A lone "/" stays, while "/data//" becomes "/data". Emptying it would make the data folder look
// unset.
std::string WithoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

DeviceFacts& Device::Facts() {
    // Read on the first call and then kept, so changes made through the reference last.
    std::optional<DeviceFacts>& facts = DeviceState::Get().facts;
    if (!facts) facts = ReadFacts();
    return *facts;
}

std::string Device::Identifier() {
    constexpr std::size_t kDigits = 32;
    const std::string file = DataFolder() + "/device-id";
    std::string id = ReadFile(file).value_or("");
    // A kept id counts only as exactly 32 lower-case hex digits; a cut-off or foreign file is
    // replaced by a new id.
    if (id.size() == kDigits && id.find_first_not_of("0123456789abcdef") == id.npos) return id;

    // Not the game's generator: two data folders are two devices, whatever the seed.
    std::random_device entropy;
    // Eight digits a draw fill the 32 in four draws.
    for (id.clear(); id.size() < kDigits;) id += ToText(entropy(), "x8");
    try {
        WriteFileAtomically(file, id);
    } catch (const std::exception& error) {
        // Such as a folder in its place. The device is a new one at each start until that is mended.
        Log::Error(Format("{0}; the device's id is not kept", error.what()));
    }
    return id;
}

Battery Device::ReadBattery() {
    // Stays -1 when SDL cannot tell the charge, and so does the level; 57 percent becomes 0.57.
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    return {.level = percent < 0 ? -1 : static_cast<float>(percent) / 100,
            .status = state == SDL_POWERSTATE_ON_BATTERY ? "Discharging"
                      : state == SDL_POWERSTATE_CHARGING ? "Charging"
                      : state == SDL_POWERSTATE_CHARGED  ? "Full"
                                                         : "Unknown"};
}

MemoryUse Device::ReadMemoryUse() {
    const std::string status = ReadFile("/proc/self/status").value_or("");
    const auto bytesOf = [&](std::string_view name) {
        // The kernel gives these in kB: "2048 kB" becomes 2048 * 1024 = 2097152 bytes. A missing
        // field counts as 0.
        return ParseLong(ReplaceAll(FieldOf(status, name), "kB", "")).value_or(0) * 1024;
    };
    const struct mallinfo2 heap = mallinfo2();
    // VmHWM is the peak of resident memory and VmRSS its present size. Large blocks that malloc
    // maps separately are in neither arena nor uordblks, so hblkhd is added to both heap figures.
    return {.reserved = bytesOf("VmHWM"),
            .allocated = bytesOf("VmRSS"),
            .heapSize = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
            .heapUsed = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)};
}

std::string Device::AssetsFolder() {
    return DeviceState::Get().assetsFolder;
}

void Device::SetAssetsFolder(std::string folder) {
    DeviceState::Get().assetsFolder = WithoutTrailingSlash(std::move(folder));
}

std::string Device::StreamingFolder() {
    return AssetsFolder() + "/Streaming";
}

std::string Device::DataFolder() {
    const std::string& folder = DeviceState::Get().dataFolder;
    if (folder.empty()) throw std::logic_error("no data folder has been set");
    return folder;
}

void Device::SetDataFolder(const std::string& folder) {
    MakeFolders(folder);
    // Files in a folder can be made only with both write and search permission. The check comes
    // before the assignment, so a refused folder leaves the earlier one in force.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw std::runtime_error("cannot write to the data folder " + folder);
    DeviceState::Get().dataFolder = WithoutTrailingSlash(folder);
}

std::string Device::Clipboard() {
    if (!HasDesktop()) return DeviceState::Get().clipboard;
    // SDL hands over an allocated copy, which must go back through SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Device::SetClipboard(const std::string& text) {
    // Kept even with a window, so the text can still be read here once SDL's video has ended.
    DeviceState::Get().clipboard = text;
    if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

bool Device::OpenUrl(const std::string& url) {
    const std::string lower = ToLower(url);
    const bool isWebAddress = (lower.starts_with("http://") || lower.starts_with("https://")) &&
                              std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' '; });
    if (!isWebAddress) {
        Log::Warning("[Device]Only http and https addresses are opened, not: " + url);
        return false;
    }
    const std::string opener = DeviceState::Get().urlOpener.value_or(HasDesktop() ? "xdg-open" : "");
    if (opener.empty()) {
        Log::Info("[Device]Open " + url);
        return true;
    }
    // No shell: the address is one argument, whatever it holds.
    std::string program = opener;
    // The argument array needs writable characters, hence the copies.
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error instead of setting errno. Success means that the opener
    // started, not that it showed the page.
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ);
        error != 0) {
        Log::Warning(Format("[Device]Cannot start {0} ({1}) to open {2}", opener, std::strerror(error), url));
        return false;
    }
    Log::Info(Format("[Device]Opened {0} with {1}", url, opener));
    // An opener hands the address on and ends; nobody else waits for it.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

void Device::SetUrlOpener(std::optional<std::string> program) {
    DeviceState::Get().urlOpener = std::move(program);
}

void Device::Vibrate() {
    Log::Info("[Device]Vibrate");
}

void Device::PlayHaptic(HapticPattern pattern) {
    Log::Info(Format("[Device]Haptic pattern {0}", pattern));
}

}  // namespace platform
