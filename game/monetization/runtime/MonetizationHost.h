#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "game/monetization/runtime/ITickable.h"
#include "platform/Device.h"

namespace game::monetization {

// The behaviour of the services' host object "MonetizationObject": survives scene loads,
// ticks the dispatcher, the delayed actions and (when configured) the no-internet poll once
// per frame, and disposes the managers when it is destroyed.
class MonetizationHost final : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    // "Create Internet Panel", 2 s after the start.
    void CheckInternetPanelAvailability();
    void OnAppStateChanged(platform::AppState state);

    size_t tickableCount() const { return tickables.size(); }
    void AddTickable(ITickable& tickable) { tickables.push_back(&tickable); }

    // Makes the no-internet poll (tests); empty: the no-internet panel's manager.
    static inline std::function<std::unique_ptr<ITickable>()> internetPanelFactory;

private:
    std::vector<ITickable*> tickables;
    std::unique_ptr<ITickable> internetPanel_;
    int appStateSubscription_ = 0;
    platform::Device* subscribedDevice_ = nullptr;
};

}  // namespace game::monetization
