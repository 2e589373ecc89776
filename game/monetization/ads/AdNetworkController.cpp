/*
 * Starts one ad network and, once it reports ready, hands each unit its configured id. The ready
 * callback may come on any thread, so it only queues the completion, and OnCompelete then touches
 * the units on the main thread.
 */
#include "game/monetization/ads/AdNetworkController.h"

#include "game/monetization/runtime/ThreadDispatcher.h"

namespace game::monetization {

AdNetworkController::AdNetworkController(std::vector<std::shared_ptr<AdUnit>> units,
                                         std::shared_ptr<IAdNetworkService> network, AdUnitsConfiguration::AdNetworkInfo info)
    : adUnits(std::move(units)), adUnitInfo(std::move(info)), adNetwork(std::move(network)) {}

void AdNetworkController::Initialize() {
    if (!adNetwork) return;
    // A weak handle lets a controller be dropped while its network is still starting; the late
    // callback then does nothing. It needs the controller to be owned by a shared_ptr, otherwise
    // the handle is empty.
    std::weak_ptr<AdNetworkController> self = weak_from_this();
    adNetwork->Initialize(adUnitInfo.AppKey, [self] {
        if (auto c = self.lock()) c->InvokeCompletionOnMainThread();
    });
}

void AdNetworkController::InvokeCompletionOnMainThread() {
    // Taken afresh because the controller can also go away between queueing and running.
    std::weak_ptr<AdNetworkController> self = weak_from_this();
    ThreadDispatcher::Enqueue([self] {
        if (auto c = self.lock()) c->OnCompelete();
    });
}

void AdNetworkController::OnCompelete() {
    for (const auto& entry : adUnitInfo.AdUnitsInfo)
        if (int(entry.AdType) < 0 || int(entry.AdType) > int(AdFormat::CollapsibleBanner))
            engine::Log::Error("Ad unit list: an entry of unknown format {} is skipped", int(entry.AdType));
    for (const auto& unit : adUnits) {
        if (!unit) continue;
        // The first entry of the unit's format decides, even when its id is empty.
        for (const auto& entry : adUnitInfo.AdUnitsInfo) {
            if (entry.AdType != unit->AdType()) continue;
            if (!entry.AdUnitId.empty()) unit->Initialize(entry.AdUnitId);
            break;
        }
    }
    // Set even when no unit received an id, so it means the network is up, not that an ad can be
    // loaded.
    isInitialized_ = true;
}

}  // namespace game::monetization
