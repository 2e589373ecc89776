/*
 * Runs the consent flow as a chain of service callbacks: information update, form load, form
 * display, each step ending the chain on an error. The steps share one Flow object, and their
 * outcomes pass through InvokeCompletion, which moves to the main-thread queue before it touches
 * preferences or the caller. Starting another run or destroying the object clears the old run's
 * live flag, and queued work checks that flag when it executes.
 */
#include "game/monetization/consent/NewAdmobConsent.h"

#include "game/monetization/MonetizationPreferences.h"
#include "game/monetization/consent/ConsentManager.h"
#include "game/monetization/consent/ConsentReadBack.h"
#include "game/monetization/runtime/DelayedActionManager.h"
#include "game/monetization/runtime/Message.h"
#include "game/monetization/runtime/ThreadDispatcher.h"
#include "platform/services/OutsideServices.h"

namespace game::monetization {
namespace {

namespace svc = platform::services;

svc::UmpRequestParameters RequestParameters(const ConsentConfiguration& settings) {
    svc::UmpRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    // With debugging disabled the debug settings stay unset, so the configured device ids are not
    // sent either.
    if (settings.Geography == ConsentConfiguration::DebugGeography::Disabled) return parameters;
    svc::UmpDebugSettings debug;
    // Any geography other than Disabled and GDPR ends up as Other.
    debug.geography = settings.Geography == ConsentConfiguration::DebugGeography::GDPR ? svc::UmpDebugGeography::EEA
                                                                                        : svc::UmpDebugGeography::Other;
    debug.testDeviceHashedIds = settings.DeviceIds;
    parameters.debugSettings = std::move(debug);
    return parameters;
}

}  // namespace

NewAdmobConsent::~NewAdmobConsent() {
    // Service callbacks may still hold the Flow after this object is gone; the flag makes their
    // queued results do nothing.
    if (flow_) flow_->live = false;
}

void NewAdmobConsent::Initialize(const ConsentConfiguration& settings, std::function<void(const UMPResult&)> onComplete) {
    m_ConsentSettings = settings;
    if (flow_) flow_->live = false;  // a new run: the old one reports nothing more
    auto flow = std::make_shared<Flow>();
    flow->onComplete = std::move(onComplete);
    flow->service = &svc::OutsideServices::Ump();
    // Stored before any answer is given, because a kept consent calls onComplete inside this very
    // call.
    flow_ = flow;

    if (MonetizationPreferences::HasUserConsent_UMP.Get()) {
        if (flow->onComplete) flow->onComplete(UMPResult(UMPStatus::HasConsent, "OK"));
    } else {
        // A weak reference, so the pending time-out does not keep a finished run alive; if the run
        // is gone by then, nothing happens.
        std::weak_ptr<Flow> weak = flow;
        DelayedActionManager::Add(
            [weak] {
                if (auto f = weak.lock()) OnTimeout(f);
            },
            float(settings.UMPLoadingTimeout), "UMP Timeout");
    }
    // Asked whether or not a kept consent already answered.
    flow->service->RequestInfoUpdate(RequestParameters(settings), [flow](std::optional<svc::UmpError> error) {
        OnInfoUpdated(flow, error);
    });
}

// On the service's thread, as are the next two.
void NewAdmobConsent::OnInfoUpdated(const FlowPtr& flow, const std::optional<svc::UmpError>& error) {
    Message::Log(Tag::UMP, "Updating consent form");
    if (error) return InvokeCompletion(flow, UMPStatus::UpdateError, error->message);
    // When ads may already be requested, the chain ends here and no form is loaded.
    if (flow->service->CanRequestAds()) return InvokeCompletion(flow, UMPStatus::CanRequestAds, "OK");
    Message::Log(Tag::UMP, "Loading consent form");
    flow->service->LoadConsentForm([flow](std::optional<svc::UmpError> e) { OnFormLoaded(flow, e); });
}

void NewAdmobConsent::OnFormLoaded(const FlowPtr& flow, const std::optional<svc::UmpError>& error) {
    if (error) return InvokeCompletion(flow, UMPStatus::LoadError, error->message);
    // Set before the form is shown, so a time-out that falls while the player is still reading it
    // is not reported. It is atomic because this write happens on the service's thread.
    flow->consentLoaded = true;
    flow->service->ShowConsentForm([flow](std::optional<svc::UmpError> e) { OnFormShown(flow, e); });
}

void NewAdmobConsent::OnFormShown(const FlowPtr& flow, const std::optional<svc::UmpError>& error) {
    if (error) return InvokeCompletion(flow, UMPStatus::ShowError, error->message);
    // The same queue as the completion: the values are read back before the result.
    ThreadDispatcher::Enqueue([flow] {
        if (flow->live) UpdateAdServingMode();
    });
    InvokeCompletion(flow, UMPStatus::ShowSuccess, "OK");
}

void NewAdmobConsent::OnTimeout(const FlowPtr& flow) {
    if (flow->consentLoaded) {
        Message::LogWarning(Tag::UMP, "Skipping consent timeout because form is already loaded, showed or accepted");
        return;
    }
    InvokeCompletion(flow, UMPStatus::Timeout, "OK");
}

void NewAdmobConsent::InvokeCompletion(const FlowPtr& flow, UMPStatus status, std::string message) {
    ThreadDispatcher::Enqueue([flow, status, message = std::move(message)] {
        // Checked when the queued action runs, not when it is queued, so a run replaced in between
        // stays silent.
        if (!flow->live) return;
        // A time-out or a failure is no consent: the next launch asks again.
        const bool newlyReceived = CountsAsConsentReceived(status) && !MonetizationPreferences::HasUserConsent_UMP.Get();
        // Stored before the callback, so a receiver that asks HasUserConsent already gets true.
        if (newlyReceived) MonetizationPreferences::HasUserConsent_UMP.Set(true);
        if (flow->onComplete) flow->onComplete(UMPResult(status, message));
        // The appliers were told "not personalised" while no consent was received; a shown
        // form's result is pushed by the receiver, any other first consent here.
        if (newlyReceived && status != UMPStatus::ShowSuccess) ConsentManager::UpdateAllServices();
    });
}

void NewAdmobConsent::ShowPrivacyOptionsForm(std::function<void(const std::optional<std::string>&)> onComplete) {
    std::shared_ptr<Flow> flow = flow_;  // answers of a replaced run are dropped
    svc::OutsideServices::Ump().ShowPrivacyOptionsForm([flow, onComplete = std::move(onComplete)](std::optional<svc::UmpError> error) {
        ThreadDispatcher::Enqueue([flow, onComplete, error] {
            // The flow is null if Initialize has not run yet; the answer is then let through, as
            // there is no run to have been replaced. For a replaced run onComplete is not called.
            if (flow && !flow->live) return;
            if (error) {
                if (onComplete) onComplete(error->message);
                return;
            }
            // Comes before the update of the services, which builds its ConsentInfo from the
            // preferences written here.
            UpdateAdServingMode();
            ConsentManager::UpdateAllServices();
            if (onComplete) onComplete(std::nullopt);
        });
    });
}

bool NewAdmobConsent::PrivacyOptionsRequired() const {
    // Any status other than Required gives false.
    return svc::OutsideServices::Ump().PrivacyOptionsRequirement() == svc::PrivacyOptionsRequirementStatus::Required;
}

// Speaks of the current run only: false before the first Initialize, and false again when a new
// run starts.
bool NewAdmobConsent::consentLoaded() const { return flow_ && flow_->consentLoaded; }

}  // namespace game::monetization
