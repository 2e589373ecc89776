#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::services {

// What the game calls on the consent (user messaging) service. Every callback arrives on
// the service's own thread. A completed form leaves "IABTCF_PurposeConsents" (text) and
// "IABTCF_gdprApplies" (integer) in the device's default application preferences.

// Numbered as the service numbers them.
enum class UmpDebugGeography { Disabled = 0, EEA = 1, Other = 4 };
enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };
const char* PrivacyOptionsRequirementStatusName(PrivacyOptionsRequirementStatus s);

struct UmpDebugSettings {
    UmpDebugGeography geography = UmpDebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct UmpRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<UmpDebugSettings> debugSettings;  // only when debugging a geography
};

struct UmpError {
    std::string message;
};
using UmpCallback = std::function<void(std::optional<UmpError>)>;

class UmpApi {
public:
    virtual ~UmpApi() = default;
    // Main thread. The values a form writes go to the current device's default preferences.
    virtual void RequestInfoUpdate(UmpRequestParameters parameters, UmpCallback done) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const = 0;
    // Loads the consent form; done(error) on the service's thread.
    virtual void LoadConsentForm(UmpCallback done) = 0;
    // Shows the loaded form; done(error) once the player dismissed it.
    virtual void ShowConsentForm(UmpCallback done) = 0;
    virtual void ShowPrivacyOptionsForm(UmpCallback done) = 0;
};

}  // namespace platform::services
