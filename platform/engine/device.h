#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class RuntimePlatform { Android, iOS, Windows, WindowsEditor, macOS, macOSEditor, Web, Linux };
enum class Reachability { NotReachable, CarrierData, LocalArea };
enum class HapticPattern { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// What the machine and the app say about themselves.
struct DeviceFacts {
    /// The client is a phone app, and the desktop host stands in for the phone.
    RuntimePlatform platform = RuntimePlatform::Android;
    Reachability reachability = Reachability::LocalArea;

    std::string productName;
    std::string companyName;
    std::string appVersion = "1.0.0";
    std::string engineVersion = "1.0";

    std::string name;
    std::string model;
    std::string type = "Handheld";
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 1;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;

    std::string graphicsName = "Software";
    std::string graphicsApiName = "SDL";
    int graphicsApiCode = 0;
    std::string graphicsVendor;
    int graphicsId = 0;
    int graphicsVendorId = 0;
    int graphicsMemoryMegabytes = 0;
    bool supportsInstancing = false;
};

struct Battery {
    /// From 0 to 1; -1 without a battery.
    float level = -1;
    std::string status;
};

/// Bytes.
struct MemoryUse {
    std::int64_t reserved = 0;
    std::int64_t allocated = 0;
    std::int64_t heapSize = 0;
    std::int64_t heapUsed = 0;
};

/// The device's facts, folders and small services. Folder paths have no trailing "/".
class Device {
public:
    /// Programs and tests may change them.
    static DeviceFacts& Facts();
    /// Random, made on first use and kept in the data folder.
    static std::string Identifier();
    static Battery ReadBattery();
    static MemoryUse ReadMemoryUse();

    /// The built-in resources: "../assets" from the running program unless set.
    static std::string AssetsFolder();
    static void SetAssetsFolder(std::string folder);
    /// Files shipped as they are: "Streaming" in the assets folder.
    static std::string StreamingFolder();
    /// The writable folder that lasts between runs. Throws until it is set.
    static std::string DataFolder();
    /// Creates the folder when it is missing.
    static void SetDataFolder(const std::string& folder);

    /// The system's clipboard while there is a window, else a private one.
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    /// Shows an http or https address in the browser, through the URL opener. False for any other address,
    /// and when the opener cannot be started; the log then keeps the address for the player.
    static bool OpenUrl(const std::string& url);
    /// The program that `OpenUrl` starts with the address as its one argument: the desktop's own `xdg-open`
    /// while there is a window, else none, so that a driven game or a test opens no browser.
    static void SetUrlOpener(std::optional<std::string> program);
    /// A desktop has nothing to shake: these leave a line in the log.
    static void Vibrate();
    static void PlayHaptic(HapticPattern pattern);
};

}  // namespace platform
