#pragma once
#include <atomic>

#include "platform/services/ServiceLog.h"
#include "platform/services/appmetrica/AppMetricaApi.h"

namespace platform::services {

// The simulated AppMetrica-like service: records what reaches it once activated. Callable
// from any thread.
class AppMetricaSim final : public AppMetricaApi {
public:
    void Activate(const AppMetricaConfig& config) override;
    bool IsActivated() const override { return activated_.load(std::memory_order_acquire); }
    void ReportEvent(const std::string& name) override;
    void ReportEvent(const std::string& name, const std::string& json) override;
    void ReportAdRevenue(const AppMetricaAdRevenue& revenue) override;
    void ReportUnhandledException(const std::string& type, const std::string& message) override;
    void ReportExternalAttribution(const std::string& source, const std::string& json) override;

    // The options of the activation, without the key.
    AppMetricaConfig activation() const;
    bool keyGiven() const { return keyGiven_.load(); }
    ServiceLog& log() { return log_; }

private:
    std::atomic<bool> activated_{false};
    std::atomic<bool> keyGiven_{false};
    mutable std::mutex configMutex_;
    AppMetricaConfig config_;
    ServiceLog log_{"appmetrica"};
};

}  // namespace platform::services
