/*
 * Accumulates ad revenue across launches and sends extra events when a remote limit is reached.
 * Each paid impression feeds two independent accumulators, one that fires on the revenue sum and
 * one that fires on the number of impressions. Their state lives in the preference store and is
 * read again on each report, so the member fields are only working copies. Each firing sends a
 * numeric event straight to Firebase and a text version through AnalyticsManager, then sets the
 * stored state back to zero.
 */
#include "game/monetization/analytics/FirebaseTaichiCampaign.h"

#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/monetization/analytics/AnalyticsManager.h"
#include "game/monetization/analytics/FirebaseAnalyticsNetwork.h"
#include "game/monetization/analytics/NumberText.h"
#include "game/monetization/remote/RemoteConfigManager.h"
#include "platform/services/OutsideServices.h"

namespace game::monetization {
namespace {
void LogFirebaseRevenueEvent(const char* name, double value) {
    platform::services::OutsideServices::Firebase().LogEvent(name, {{"value", value}, {"currency", std::string("USD")}});
}
}  // namespace

void FirebaseTaichiCampaign::ReportAdRevenue(const AdRevenueInfo& info) {
    if (!firebaseInitialized) {
        // The positive answer is remembered, so the list search stops after the first success;
        // revenue reported before that is not added to either accumulator.
        firebaseInitialized = AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>();
        if (!firebaseInitialized) return;
    }
    // While the switch is off nothing is added, but sums already stored are kept and continue when
    // it is turned on again.
    if (!RemoteConfigManager::GetRemoteValue<bool>("Taichi_Enabled").Value) return;
    SumRevenue(info.Revenue);
    CountImpression(info.Revenue);
}

void FirebaseTaichiCampaign::SumRevenue(double rev) {
    // The remote float widened: 0.15f lies just above the double 0.15.
    const double threshold = double(RemoteConfigManager::GetRemoteValue<float>("Taichi_MaxValue").Value);
    // The sum is stored as shortest round-trip text, so it reads back as the same double; a
    // missing or unreadable entry starts from 0.
    custom_revenue = ParseNumber(engine::Prefs::GetString("revenue_add", "0"));
    currentAccumulatedRevenue = custom_revenue + rev;
    engine::Log::Debug("RevenueAds: sum {} of threshold {}", NumberText(currentAccumulatedRevenue), NumberText(threshold));
    // With a threshold of 0.75 and "0.5" stored, a payment of 0.125 stores "0.625"; a further 0.25
    // gives 0.875, which is sent whole. The store returns to "0", so the 0.125 above the threshold
    // is not carried over.
    if (currentAccumulatedRevenue >= threshold) {
        LogFirebaseRevenueEvent("custom_ad_impression", currentAccumulatedRevenue);
        AnalyticsManager::SendEvent("Monetization", {{"custom_ad_impression", NumberText(currentAccumulatedRevenue)}});
        engine::Prefs::SetString("revenue_add", "0");
        engine::Log::Debug("RevenueAds!: custom_ad_impression sent with {}", NumberText(currentAccumulatedRevenue));
    } else {
        engine::Prefs::SetString("revenue_add", NumberText(currentAccumulatedRevenue));
    }
}

void FirebaseTaichiCampaign::CountImpression(double rev) {
    const int target = RemoteConfigManager::GetRemoteValue<int>("Taichi_AdImpressionCount").Value;
    impressionCount = engine::Prefs::GetInt("ImpressionCount", 0) + 1;
    custom_revenue_forImpressrion = ParseNumber(engine::Prefs::GetString("revenue_add_OnImpression", "0"));
    currentAccumulatedRevenue_OnImpression = custom_revenue_forImpressrion + rev;
    // With a target of 3 and payments of 0.25, 0.5 and 0.25, the first two calls store "0.25" and
    // "0.75" with counts 1 and 2; the third sends 1 and clears both entries. A target of 1 or less
    // sends on each impression.
    if (impressionCount < target) {
        engine::Prefs::SetString("revenue_add_OnImpression", NumberText(currentAccumulatedRevenue_OnImpression));
        engine::Prefs::SetInt("ImpressionCount", impressionCount);
        engine::Log::Debug("RevenueAds: impression {} of {}", impressionCount, target);
        return;
    }
    LogFirebaseRevenueEvent("count_ad_impression", currentAccumulatedRevenue_OnImpression);
    AnalyticsManager::SendEvent("Monetization", {{"st", NumberText(currentAccumulatedRevenue_OnImpression)}});
    engine::Prefs::SetString("revenue_add_OnImpression", "0");
    impressionCount = 0;
    engine::Prefs::SetInt("ImpressionCount", 0);
    engine::Log::Debug("RevenueAds!: count_ad_impression sent with {}", NumberText(currentAccumulatedRevenue_OnImpression));
}

}  // namespace game::monetization
