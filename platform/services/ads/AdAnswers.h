#pragma once
#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/services/ads/AdSimTypes.h"

namespace platform::services {

class AdNetworkSim;

// How both simulated ad networks answer, in the driver's words. Loads take the answer
// they find when they start, so set it before the networks start loading.
struct AdAnswers {
    // "grant" and "withhold" fill rewarded loads (withhold closes before the reward), "none"
    // makes them fail and the ready ones expire; false for any other word.
    static bool Rewarded(std::string_view word);
    // "ready" fills interstitial loads, "none" makes them fail (the ready ones expire).
    static bool Interstitial(std::string_view word);
    // Every format of both networks fills (a window run).
    static void FillEverything();

    // "max", "admob" or "both": the networks a command acts on; false for another word.
    template <class F>
    static bool ForNetworks(std::string_view which, F act);

    // `ads state`: what each network has created, loaded and shows.
    static JsonValue State();
    // The full-screen ad on screen closes; false when none is up.
    static bool CloseFullScreen();
};

}  // namespace platform::services

#include "platform/services/OutsideServices.h"

template <class F>
bool platform::services::AdAnswers::ForNetworks(std::string_view which, F act) {
    if (which != "max" && which != "admob" && which != "both") return false;
    if (which != "admob") act(static_cast<AdNetworkSim&>(OutsideServices::Max()));
    if (which != "max") act(static_cast<AdNetworkSim&>(OutsideServices::Admob()));
    return true;
}
