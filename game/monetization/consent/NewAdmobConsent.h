#pragma once
#include <atomic>
#include <memory>

#include "game/monetization/consent/IUserMessagingPlatformService.h"

namespace platform::services {
class UmpApi;
struct UmpError;
}  // namespace platform::services

namespace game::monetization {

// The live consent flow: information update, then (when needed) the consent form, its
// values read back, one result reported; a time-out covers a service that never answers
// on a launch without a kept consent. The service answers on its own thread; everything
// that touches stored state or the caller goes through the main-thread dispatcher.
class NewAdmobConsent final : public IAdvanceUMPService {
public:
    ~NewAdmobConsent() override;

    void Initialize(const ConsentConfiguration& settings, std::function<void(const UMPResult&)> onComplete) override;
    void Initialize(const ConsentConfiguration&, std::function<void(const std::string&)>) override {}
    void ShowPrivacyOptionsForm(std::function<void(const std::optional<std::string>&)> onComplete) override;
    bool PrivacyOptionsRequired() const override;

    bool consentLoaded() const;

private:
    // One run of the flow; its callbacks hold it, so a replaced run's answers go nowhere.
    struct Flow {
        std::function<void(const UMPResult&)> onComplete;
        std::atomic<bool> consentLoaded{false};
        std::atomic<bool> live{true};
        platform::services::UmpApi* service = nullptr;
    };
    using FlowPtr = std::shared_ptr<Flow>;

    static void OnInfoUpdated(const FlowPtr& flow, const std::optional<platform::services::UmpError>& error);
    static void OnFormLoaded(const FlowPtr& flow, const std::optional<platform::services::UmpError>& error);
    static void OnFormShown(const FlowPtr& flow, const std::optional<platform::services::UmpError>& error);
    static void OnTimeout(const FlowPtr& flow);
    static void InvokeCompletion(const FlowPtr& flow, UMPStatus status, std::string message);

    ConsentConfiguration m_ConsentSettings;
    FlowPtr flow_;
};

}  // namespace game::monetization
