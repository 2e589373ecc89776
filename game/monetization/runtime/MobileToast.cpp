/*
 * Shows toasts through a service made on first use, which queues them on the current device.
 */
#include "game/monetization/runtime/MobileToast.h"

#include "engine/Log.h"
#include "platform/Device.h"

namespace game::monetization {

// With no current activity the message is dropped with a warning, not kept for later.
void AndroidToastService::Show(const std::string& message, bool isLong) {
    auto& device = platform::Device::Current();
    if (!device.hasCurrentActivity) {
        engine::Log::Warning("AndroidToastService: currentActivity is null");
        return;
    }
    device.toasts.push_back({message, isLong});
    engine::Log::Debug("Toast ({}): {}", isLong ? "long" : "short", message);
}

// The factory runs once; the same service then answers until the process ends.
IToastService& MobileToast::service() {
    static std::unique_ptr<IToastService> instance = ToastServiceFactory::Create();
    return *instance;
}

}  // namespace game::monetization
