#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/monetization/ads/AdUnit.h"

namespace game::monetization {

// One network: its five units (interstitial, rewarded, app-open, banner, MREC), its
// starter and its configured unit ids. Main thread.
class AdNetworkController final : public std::enable_shared_from_this<AdNetworkController> {
public:
    AdNetworkController(std::vector<std::shared_ptr<AdUnit>> units, std::shared_ptr<IAdNetworkService> network,
                        AdUnitsConfiguration::AdNetworkInfo info);

    bool IsInitialized() const { return isInitialized_; }
    void Initialize();
    // From the network's thread: the completion goes to the main thread.
    void InvokeCompletionOnMainThread();
    void OnCompelete();

    // The first unit of class T with an id; none: a warning and null.
    template <class T>
    T* GetAdType() const {
        for (const auto& u : adUnits)
            if (auto* t = dynamic_cast<T*>(u.get()); t && !t->IsAdUnitEmpty()) return t;
        engine::Log::Warning("No ad found for type : {}", T::kTypeName);
        return nullptr;
    }
    template <class T>
    bool TryGetAdType(T*& out) const {
        out = GetAdType<T>();
        return out != nullptr;
    }
    // The first unit of class T, with an id or not (set-up steps run before the ids come).
    template <class T>
    T* GetAdType2() const {
        for (const auto& u : adUnits)
            if (auto* t = dynamic_cast<T*>(u.get())) return t;
        engine::Log::Warning("No ad found for type : {}", T::kTypeName);
        return nullptr;
    }

    std::vector<std::shared_ptr<AdUnit>> adUnits;
    AdUnitsConfiguration::AdNetworkInfo adUnitInfo;
    std::shared_ptr<IAdNetworkService> adNetwork;

private:
    bool isInitialized_ = false;
};

}  // namespace game::monetization
