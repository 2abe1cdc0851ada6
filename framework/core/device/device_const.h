#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/engine/device.h"

namespace Astrolith {

/// Facts about the device, read afresh each time.
struct DeviceConst {
    static std::string DeviceIdentifier() { return Device::Identifier(); }
    static std::string DeviceModel() { return Device::Facts().model; }

    static bool IsSupportsInstancing() { return Device::Facts().supportsInstancing; }
    static std::string GraphicsDeviceName() { return Device::Facts().graphicsName; }
    static int GraphicsDeviceType() { return Device::Facts().graphicsApiCode; }

    static bool IsCanNetAvailable() { return Device::Facts().reachability != Reachability::NotReachable; }
    static bool IsCarrierDataNetwork() { return Device::Facts().reachability == Reachability::CarrierData; }
    static bool IsLocalAreaNetwork() { return Device::Facts().reachability == Reachability::LocalArea; }
};

struct VibrationHelper {
    static void Vibrate() { Device::Vibrate(); }
    /// Never falls back to a plain vibration.
    static void Haptic(HapticPattern hapticType) { Device::PlayHaptic(hapticType); }
};

}  // namespace Astrolith
