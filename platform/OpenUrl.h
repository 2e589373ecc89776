#pragma once
#include <string_view>

namespace platform {

// Opens an address in the browser or the store. Only http(s) and store addresses
// ("market://", "itms-apps://") are taken; anything else is refused with an error. Every
// opened address is recorded on the current device; when the device says it is a desktop
// with a display, web addresses go to the system opener (an argument vector, no shell).
bool OpenURL(std::string_view address);

// The scheme test alone, for callers that want to check first.
bool IsOpenableAddress(std::string_view address);

}  // namespace platform
