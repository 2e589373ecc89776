/*
 * Keeps the resource paths as compile-time constants and tests a bare asset name against them, so
 * a path is spelled in one place and both can be used in constant expressions.
 */
#pragma once
#include <string_view>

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

// Whether NAME is one of the assets above ("InternetPopupSettings" for
// "Configurations/InternetPopupSettings").
constexpr bool IsConfigurationName(std::string_view name) {
    using P = MonetizationConfigurationsPath;
    // Compares only what follows the first slash: "AdjustToken" matches, while the full
    // "Configurations/AdjustToken" does not. The list is written by hand, so a path added above is
    // recognised only once it is added here too.
    for (std::string_view path : {P::SDK, P::Adjust, P::AdUnits, P::Consent, P::Internet, P::Privacy, P::Remote, P::AppMetrica})
        if (path.substr(path.find('/') + 1) == name) return true;
    return false;
}

}  // namespace game::monetization
