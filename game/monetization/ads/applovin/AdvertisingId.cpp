/*
 * Asks the Java helper for the advertising id, falls back to the device's own value when that
 * answer is empty, and turns a std::exception into no id.
 */
#include "game/monetization/runtime/MonetizationConstants.h"
#include "platform/Device.h"
#include "platform/JavaBridge.h"

namespace game::monetization {

std::optional<std::string> MonetizationConstants::GetAdvertisingID() {
    try {
        std::string id = platform::JavaBridge::CallStatic("com.brinvale.utils.DeviceInfo", "getAdvertisingId", {"currentActivity"});
        if (!id.empty()) return id;
        return platform::Device::Current().advertisingId;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace game::monetization
