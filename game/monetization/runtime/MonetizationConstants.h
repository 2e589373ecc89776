#pragma once
#include <optional>
#include <string>

#include "game/monetization/config/ConfigurationAssets.h"
#include "platform/services/admob/AdmobApi.h"

namespace game::monetization {

struct MonetizationConstants {
    static constexpr bool isEditor = false;
    static constexpr bool isIOS = false;
    static constexpr bool isAndroid = true;

    // The stored "UseLogs" equals 1 (the hidden logs switch).
    static bool UseLogs();
    // Toast "Logs Enabled", "UseLogs" = 1, the store forced to disk.
    static void EnableLogs();

    // The ad networks' helpers (defined with the networks in ads/).
    // A fresh AdMob request carrying the personalisation choice: "npa" "0" or "1".
    static platform::services::AdRequest CreateAdRequest();
    // The AdMob sample units of test mode (no app-open entry).
    static AdUnitsConfiguration::AdNetworkInfo GetAdmobTestAds();
    static std::optional<std::string> GetAdvertisingID();
};

}  // namespace game::monetization
