#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Raised by a bridge call that the device is set to fail (tests of the callers' recovery).
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The calls into Android classes, simulated: each is recorded on the current device (class,
// method, arguments) and logged. Answers come from the device's `javaAnswers` by
// "class.method" (empty text when none); a "class.method" listed in `failingJavaCalls`
// throws JavaException.
struct JavaBridge {
    static std::string CallStatic(std::string_view className, std::string_view method,
                                  std::vector<std::string> args = {});
    static bool HasCurrentActivity();

    // "android.widget.Toast": makeText with the current activity, then show. Without an
    // activity nothing shows and false comes back.
    static bool ShowToast(std::string_view text, bool isLong);
    // The Wi-Fi network picker ("android.net.wifi.WifiManager" ACTION_PICK_WIFI_NETWORK).
    static void OpenWifiSettings();
    // "android.os.Build$VERSION" RELEASE; the device's operating system text when unset.
    static std::string OperatingSystemVersion();
};

}  // namespace platform
