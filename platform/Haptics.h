#pragma once

namespace platform {

// The vibration motor. Calls are recorded on the current device and logged.
struct Haptics {
    static void Vibrate(int milliseconds);  // a negative time is refused with an error
    static void Vibrate();                  // the device's default vibration
};

}  // namespace platform
