#pragma once
#include <atomic>
#include <mutex>

#include "platform/services/CallbackThread.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/adjust/AdjustApi.h"

namespace platform::services {

// The simulated Adjust-like service: records revenue once started and reports attribution
// changes on its own thread, as the real one does.
class AdjustSim final : public AdjustApi {
public:
    void Start(AdjustConfig config) override;
    bool IsStarted() const override { return started_.load(std::memory_order_acquire); }
    void TrackAdRevenue(const AdjustAdRevenue& revenue) override;
    // Recorded whether started or not: the real service queues it for its start.
    void TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) override;

    // The attribution reported right after the start; nullopt reports none.
    void SetAttributionOnStart(std::optional<AdjustAttribution> attribution);
    // A new attribution, reported at once when started (else kept for the start).
    void ChangeAttribution(AdjustAttribution attribution);
    // Blocks until the service's thread has delivered everything posted.
    void WaitForCallbacks() { thread_.WaitIdle(); }

    AdjustEnvironment environment() const;
    bool tokenGiven() const { return tokenGiven_.load(); }
    ServiceLog& log() { return log_; }

private:
    void Report(const AdjustAttribution& attribution);

    std::atomic<bool> started_{false};
    std::atomic<bool> tokenGiven_{false};
    mutable std::mutex mutex_;
    AdjustEnvironment environment_ = AdjustEnvironment::Sandbox;
    std::function<void(const AdjustAttribution&)> attributionChanged_;
    std::optional<AdjustAttribution> attribution_{AdjustAttribution{"organic0", "Organic", "Organic", "", "", "", ""}};
    ServiceLog log_{"adjust"};
    CallbackThread thread_;  // last: joined before the rest goes
};

}  // namespace platform::services
