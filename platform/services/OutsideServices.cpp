/*
 * Keeps one simulated service of each kind in a function-local static and hands out references,
 * building a service when its accessor is first called. Reset destroys them, so a reference taken
 * before it must not be used afterwards; the next accessor call builds a new service. Draining
 * goes through the same accessors, so it also builds the services it reads if nothing has used
 * them yet.
 */
#include "platform/services/OutsideServices.h"

#include <memory>

namespace platform::services {
namespace {
struct Instances {
    std::unique_ptr<FirebaseSim> firebase;
    std::unique_ptr<AppMetricaSim> appMetrica;
    std::unique_ptr<AdjustSim> adjust;
    std::unique_ptr<UmpSim> ump;
    std::unique_ptr<MaxSim> max;
    std::unique_ptr<AdmobSim> admob;
};
Instances& instances() {
    static Instances i;
    return i;
}
template <class T>
T& Lazy(std::unique_ptr<T>& slot) {
    if (!slot) slot = std::make_unique<T>();
    return *slot;
}
}  // namespace

FirebaseSim& OutsideServices::Firebase() { return Lazy(instances().firebase); }
AppMetricaSim& OutsideServices::AppMetrica() { return Lazy(instances().appMetrica); }
AdjustSim& OutsideServices::Adjust() { return Lazy(instances().adjust); }
UmpSim& OutsideServices::Ump() { return Lazy(instances().ump); }
MaxSim& OutsideServices::Max() { return Lazy(instances().max); }
AdmobSim& OutsideServices::Admob() { return Lazy(instances().admob); }

void OutsideServices::SetDataFolder(std::filesystem::path folder) { ServiceLog::SetDataFolder(std::move(folder)); }

void OutsideServices::Reset() {
    auto& i = instances();
    i.ump.reset();  // joins its callback thread first
    i.admob.reset();  // each joins its callback thread first
    i.max.reset();
    i.adjust.reset();  // joins its callback thread first
    i.appMetrica.reset();
    i.firebase.reset();
}

std::string OutsideServices::DrainEventsJson() {
    // A queued attribution callback may still report to the other services, so these finish before
    // the first log is drained.
    Adjust().WaitForCallbacks();
    JsonValue events = JsonValue::object();
    auto put = [&](const char* name, ServiceLog& log) {
        JsonValue list = JsonValue::array();
        // Drain returns copies, so moving the records out leaves the log's own list, which All
        // reads, intact.
        for (auto& record : log.Drain()) list.push_back(std::move(record));
        events[name] = std::move(list);
    };
    put("firebase", Firebase().log());
    put("appmetrica", AppMetrica().log());
    put("adjust", Adjust().log());
    Ump().WaitForCallbacks();
    put("consent", Ump().log());
    return WriteJson(JsonValue{{"events", events}});
}

}  // namespace platform::services
