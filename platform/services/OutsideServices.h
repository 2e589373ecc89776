#pragma once
#include <filesystem>
#include <string>

#include "platform/services/adjust/AdjustSim.h"
#include "platform/services/admob/AdmobSim.h"
#include "platform/services/appmetrica/AppMetricaSim.h"
#include "platform/services/consent/UmpSim.h"
#include "platform/services/firebase/FirebaseSim.h"
#include "platform/services/max/MaxSim.h"

namespace platform::services {

// The simulated outside services of this run, one of each, created on first use. The
// monetization managers call them through their interfaces; tests and the driver set their
// answers through the simulated types.
class OutsideServices {
public:
    static FirebaseSim& Firebase();
    static AppMetricaSim& AppMetrica();
    static AdjustSim& Adjust();
    static UmpSim& Ump();
    // The two ad networks, MAX-like first.
    static MaxSim& Max();
    static AdmobSim& Admob();

    // Where the service logs and the activated remote values go; set at start-up.
    static void SetDataFolder(std::filesystem::path folder);
    // Fresh services, as at a new launch (what was persisted in the data folder stays).
    static void Reset();

    // The driver's `events`: what reached each service since the last call, one JSON line:
    //   {"events":{"firebase":[...],"appmetrica":[...],"adjust":[...],"consent":[...]}}
    static std::string DrainEventsJson();
};

}  // namespace platform::services
