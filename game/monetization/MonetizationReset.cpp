/*
 * Returns the services' static state to its starting values by calling each service's own reset in
 * turn. A service that gains static state has to be covered here or in its own reset, or the next
 * launch in the same process inherits it.
 */
#include "game/monetization/MonetizationReset.h"

#include "game/monetization/ads/AdsManager.h"
#include "game/monetization/ads/AvoidAppOpen.h"
#include "game/monetization/analytics/AnalyticsManager.h"
#include "game/monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "game/monetization/consent/ConsentManager.h"
#include "game/monetization/internet/InternetPanelManager.h"
#include "game/monetization/privacy/PrivacyPolicyPanel.h"
#include "game/monetization/remote/RemoteConfigManager.h"
#include "game/monetization/runtime/DelayedActionManager.h"
#include "game/monetization/runtime/MonetizationHost.h"
#include "game/monetization/runtime/ThreadDispatcher.h"
#include "game/monetization/startup/MonetizationInitializeOnLoad.h"

namespace game::monetization {

void ResetMonetizationState() {
    // Waiting work goes first, queued and delayed alike, so that a step such as AdsManager's
    // delayed network build does not carry over into the next launch.
    ThreadDispatcher::DiscardQueued();
    DelayedActionManager::actionService().Clear();
    AdsManager::Reset();
    // This flag restarts as true, whereas AdsManager::flag goes back to false.
    AvoidAppOpen::flag = true;
    AnalyticsManager::Dispose();
    AnalyticsManager::OnAdRevenuePaidEvent.Clear();
    FirebaseAnalyticsNetwork::ResetDependencies();
    ConsentManager::Reset();
    InternetPanelManager::Reset();
    RemoteConfigManager::Dispose();
    PrivacyPolicyPanel::Reset();
    MonetizationInitializeOnLoad::ResetLaunch();
    MonetizationHost::internetPanelFactory = nullptr;
}

}  // namespace game::monetization
