#pragma once
#include <mutex>
#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "platform/services/CallbackThread.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/consent/UmpApi.h"

namespace platform {
class DefaultAppPreferences;
}

namespace platform::services {

// The simulated consent service. Tests and the driver's `consent` commands set its answers;
// it answers on its own thread, as the real one does. Inside the European area a form is
// needed until one was completed (its values are kept in the device's default preferences);
// outside it, ads may be requested once the information is updated.
class UmpSim final : public UmpApi {
public:
    enum class Region { Outside, Eea };
    enum class UpdateAnswer { Ok, Error, Never };
    struct Choice {
        enum class Kind { Accept, Reject, Purposes, Wait } kind = Kind::Accept;
        std::string purposes;  // Kind::Purposes: the purpose text the form leaves
    };

    // Answers (any thread)
    void SetRegion(Region region);
    // Ok or Error also answer an update held by Never.
    void SetUpdateAnswer(UpdateAnswer answer, std::string errorMessage = {});
    // The player's choice on every form; Wait keeps a shown form open until Choose.
    void SetChoice(Choice choice);
    void SetLoadError(std::optional<std::string> message);
    void SetShowError(std::optional<std::string> message);
    // Unset: required inside the European area, not required outside.
    void SetOptionsStatus(std::optional<PrivacyOptionsRequirementStatus> status);
    void SetOptionsError(std::optional<std::string> message);
    // Real seconds before each answer (0 to 10); tests keep 0.
    void SetLatency(double seconds);

    // The player answers the shown form; false when no form waits.
    bool Choose(Choice choice);
    bool formWaiting() const;
    // Everything set and seen, for `consent state`.
    JsonValue State() const;
    // Blocks until the service's thread has delivered everything posted.
    void WaitForCallbacks() { thread_.WaitIdle(); }
    ServiceLog& log() { return log_; }

    // Parses "accept", "reject", "wait" or "purposes TEXT" (TEXT of 0s and 1s).
    static std::optional<Choice> ParseChoice(std::string_view words);

    // UmpApi
    void RequestInfoUpdate(UmpRequestParameters parameters, UmpCallback done) override;
    bool CanRequestAds() const override;
    PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override;
    void LoadConsentForm(UmpCallback done) override;
    void ShowConsentForm(UmpCallback done) override;
    void ShowPrivacyOptionsForm(UmpCallback done) override;

private:
    enum class FormKind { Consent, PrivacyOptions };
    bool InEeaLocked() const;
    bool ConsentKeptLocked() const;
    void AnswerLater(UmpCallback done, std::optional<UmpError> error);
    void ShowForm(FormKind kind, UmpCallback done);
    void CompleteFormLocked(const Choice& choice, std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    Region region_ = Region::Outside;
    std::optional<UmpDebugGeography> debugGeography_;
    UpdateAnswer updateAnswer_ = UpdateAnswer::Ok;
    std::string updateError_;
    Choice choice_;
    std::optional<std::string> loadError_, showError_, optionsError_;
    std::optional<PrivacyOptionsRequirementStatus> optionsStatus_;
    double latency_ = 0;
    bool updated_ = false;
    bool formLoaded_ = false;
    DefaultAppPreferences* preferences_ = nullptr;  // the device's, taken at the update
    UmpCallback heldUpdate_;
    UmpCallback waitingForm_;
    std::optional<FormKind> waitingKind_;
    ServiceLog log_{"consent"};
    CallbackThread thread_;  // last: joined before the rest goes
};

}  // namespace platform::services
