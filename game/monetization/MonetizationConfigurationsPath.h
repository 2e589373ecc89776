#pragma once

namespace game::monetization {

// Resource paths of the services' configuration assets.
struct MonetizationConfigurationsPath {
    static constexpr const char* SDK = "Configurations/SDKConfiguration";
    static constexpr const char* Adjust = "Configurations/AdjustToken";
    static constexpr const char* AdUnits = "Configurations/AdUnitsSettings";
    static constexpr const char* Consent = "Configurations/ConsentDebugging";
    static constexpr const char* Internet = "Configurations/InternetPopupSettings";
    static constexpr const char* Privacy = "Configurations/PrivacyPolicyPanel";
    static constexpr const char* Remote = "Configurations/DefaultRemoteSettings";
    static constexpr const char* AppMetrica = "Configurations/AppMetricaSettings";
};

}  // namespace game::monetization
