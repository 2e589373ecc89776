#pragma once
#include <memory>
#include <utility>

#include "game/monetization/ads/AdRevenueInfo.h"
#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/runtime/ThreadDispatcher.h"

namespace game::monetization {

// A weak handle to a unit, taken on the main thread for the services' callbacks.
template <class T>
std::weak_ptr<T> WeakUnit(T* unit) {
    return std::static_pointer_cast<T>(unit->shared_from_this());
}

// Runs `work` on the main thread at the dispatcher's next tick, if the unit still exists.
// Called from the network's thread: nothing of the unit is touched here.
template <class T, class F>
void OnMainThread(const std::weak_ptr<T>& unit, F work) {
    ThreadDispatcher::Enqueue([unit, work = std::move(work)]() mutable {
        AdsManager::InternalCall internal;
        if (auto u = unit.lock()) work(*u);
    });
}

// A paid impression to every revenue network; a negative or non-finite amount is logged and
// reported nowhere.
void ReportPaidImpression(const AdRevenueInfo& info);

}  // namespace game::monetization
