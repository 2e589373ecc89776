/*
 * Halves the screen resolution when memory is scarce, either at start on a device below
 * kLowMemoryMb or on the first low-memory notice. The object outlives scene changes and listens
 * for notices while enabled. The callback captures this, so OnDisable has to end the subscription.
 */
#include "game/frontend/PerformanceHandler.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "game/frontend/LaunchKeys.h"
#include "platform/Device.h"

namespace game {

void PerformanceHandler::Start() {
    engine().DontDestroyOnLoad(gameObject());
    if (platform::Device::Current().systemMemorySize < kLowMemoryMb) SetScreenResolution(0.5f);
}

void PerformanceHandler::OnEnable() {
    subscription_ = platform::Device::Current().lowMemory.Subscribe([this] { OnMemoryLow(); });
}

void PerformanceHandler::OnDisable() {
    if (subscription_) platform::Device::Current().lowMemory.Unsubscribe(subscription_);
    subscription_ = 0;
}

void PerformanceHandler::OnMemoryLow() {
    engine().resources().UnloadUnusedAssets();
    if (!resFlag) {
        SetScreenResolution(0.5f);
        resFlag = true;
    }
}

void PerformanceHandler::SetScreenResolution(float factor) {
    auto& device = platform::Device::Current();
    // With no listed resolution there is nothing to scale: the screen stays as it is.
    if (device.supportedResolutions.empty()) return;
    // Scaling starts from the last listed resolution, not the current one, so a second call does
    // not halve again: 1080 by 2339 gives 540 by 1169 each time.
    const platform::Resolution& r = device.supportedResolutions.back();
    device.SetResolution(int(std::floor(r.width * factor)), int(std::floor(r.height * factor)),
                         platform::FullScreenMode::FullScreenWindow);
}

}  // namespace game
