/*
 * Holds the analytics networks in three lists by capability and passes each call to every member
 * of the matching list. Create builds the networks and fills the lists, Initialize then starts
 * those that need an explicit start, and Dispose empties them again. One object may sit in several
 * lists, so the started state set through one interface also governs the calls that arrive through
 * another. Before Create, or after Dispose, calls find empty lists and do nothing, though the
 * paid-revenue event is still raised.
 */
#include "game/monetization/analytics/AnalyticsManager.h"

#include "game/monetization/analytics/AdjustAnalyticsNetwork.h"
#include "game/monetization/analytics/AppMetricaAnalyticsNetwork.h"
#include "game/monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "game/monetization/analytics/FirebaseTaichiCampaign.h"
#include "game/monetization/runtime/Message.h"

namespace game::monetization {
namespace {
// By index with a held element: a network may send through this manager while it runs.
template <class T, class F>
void ForEach(std::vector<std::shared_ptr<T>>& list, F&& call) {
    // The size is read again on each pass, so a list cleared during a call ends the loop, while
    // the local shared_ptr keeps the running network alive until its call returns.
    for (size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<T> network = list[i];
        call(*network);
    }
}

template <class T>
std::vector<std::shared_ptr<T>> MakeList() {
    std::vector<std::shared_ptr<T>> list;
    list.reserve(4);
    return list;
}
}  // namespace

std::vector<std::shared_ptr<IAnalyticsInitialization>>& AnalyticsManager::InitializableNetworks() {
    // A function-local static is built on first use, so the list exists even if another static
    // object's constructor asks for it.
    static auto list = MakeList<IAnalyticsInitialization>();
    return list;
}
std::vector<std::shared_ptr<IAnalyticsEventsService>>& AnalyticsManager::EventsNetworks() {
    static auto list = MakeList<IAnalyticsEventsService>();
    return list;
}
std::vector<std::shared_ptr<IAnalyticsAdRevenueService>>& AnalyticsManager::RevenueNetworks() {
    static auto list = MakeList<IAnalyticsAdRevenueService>();
    return list;
}

void AnalyticsManager::Create() {
    Dispose();
    auto firebase = std::make_shared<FirebaseAnalyticsNetwork>();
    auto appMetrica = std::make_shared<AppMetricaAnalyticsNetwork>();
    auto adjust = std::make_shared<AdjustAnalyticsNetwork>();
    auto campaign = std::make_shared<FirebaseTaichiCampaign>();
    // AppMetrica is absent here because its constructor already activates it; adding it would need
    // the initialization interface.
    InitializableNetworks() = {firebase, adjust};
    EventsNetworks() = {appMetrica, firebase};
    // The campaign asks whether Firebase is initialized through the list above, so that list must
    // hold the same Firebase object that receives the events.
    RevenueNetworks() = {firebase, campaign, adjust, appMetrica};
}

void AnalyticsManager::Initialize() {
    Message::Log(Tag::SDK, "Initializing Analytics Manager...");
    ForEach(InitializableNetworks(), [](IAnalyticsInitialization& n) { n.Initialize(); });
}

void AnalyticsManager::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    // Null goes to the name-only overload, so networks reached from here never see a null map.
    if (parameters.is_null()) return SendEvent(eventName);
    ForEach(EventsNetworks(), [&](IAnalyticsEventsService& n) { n.SendEvent(eventName, parameters); });
}

void AnalyticsManager::SendEvent(const std::string& eventName) {
    ForEach(EventsNetworks(), [&](IAnalyticsEventsService& n) { n.SendEvent(eventName); });
}

void AnalyticsManager::ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) {
    // The campaign may call SendEvent from inside this loop; that walks the events list, not this
    // one, so revenue is not reported twice. Listeners hear of the payment only after the last
    // network has returned.
    ForEach(RevenueNetworks(), [&](IAnalyticsAdRevenueService& n) { n.ReportAdRevenue(adRevenueInfo); });
    OnAdRevenuePaidEvent.Raise(adRevenueInfo);
}

void AnalyticsManager::Dispose() {
    InitializableNetworks().clear();
    EventsNetworks().clear();
    RevenueNetworks().clear();
}

}  // namespace game::monetization
