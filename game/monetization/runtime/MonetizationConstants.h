#pragma once

namespace game::monetization {

struct MonetizationConstants {
    static constexpr bool isEditor = false;
    static constexpr bool isIOS = false;
    static constexpr bool isAndroid = true;

    // The stored "UseLogs" equals 1 (the hidden logs switch).
    static bool UseLogs();
    // Toast "Logs Enabled", "UseLogs" = 1, the store forced to disk.
    static void EnableLogs();
};

}  // namespace game::monetization
