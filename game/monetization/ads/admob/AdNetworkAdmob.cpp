#include <memory>

#include "game/monetization/ads/admob/AdmobUnits.h"
#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/ThreadDispatcher.h"

namespace game::monetization {

void AdNetworkAdmob::Initialize(const std::string&, AdCallback onInitialized) {
    // The configured app key is not passed on: the service takes its own.
    callback = onInitialized;
    auto& admob = AdmobSdk();
    admob.SetRequestConfiguration(false, false);
    admob.SetiOSAppPauseOnBackground(true);
    admob.SetRaiseAdEventsOnUnityMainThread(false);
    admob.Initialize([onInitialized = std::move(onInitialized)] {
        // The completion is called from the service's thread; the log is safe there.
        Message::Log(Tag::Admob, "Successfully initialized");
        if (onInitialized) onInitialized();
    });
    Message::Log(Tag::Admob, "Initializing...");
}

}  // namespace game::monetization
