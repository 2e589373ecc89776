/*
 * Appends each accepted vibration to the current device's list as a duration and a default flag.
 */
#include "platform/Haptics.h"

#include "engine/Log.h"
#include "platform/Device.h"

namespace platform {

void Haptics::Vibrate(int milliseconds) {
    // Zero passes and is stored as {0, false}, distinct from the default's {0, true}.
    if (milliseconds < 0) {
        engine::Log::Error("Haptics: cannot vibrate for {} ms", milliseconds);
        return;
    }
    engine::Log::Debug("Haptics: vibrate {} ms", milliseconds);
    Device::Current().vibrations.push_back({milliseconds, false});
}

void Haptics::Vibrate() {
    engine::Log::Debug("Haptics: default vibration");
    Device::Current().vibrations.push_back({0, true});
}

}  // namespace platform
