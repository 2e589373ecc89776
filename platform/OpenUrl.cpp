/*
 * Checks an address, records it on the current device and, for web addresses on a device that asks
 * for it, starts xdg-open as a child process. A refused address is neither recorded nor launched.
 * Started children stay in a shared list without a lock, and each later launch collects those that
 * have ended.
 */
#include "platform/OpenUrl.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/Device.h"

extern char** environ;

namespace platform {
namespace {

std::string LowerScheme(std::string_view address) {
    auto colon = address.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(address.substr(0, colon));
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return scheme;
}

bool IsWeb(std::string_view scheme) { return scheme == "http" || scheme == "https"; }

// Children of earlier opens, reaped without waiting so none lingers as a zombie.
std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}

void ReapChildren() {
    // waitpid gives 0 while the child runs; its pid (ended) or -1 (error) both drop the entry.
    std::erase_if(Children(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void LaunchSystemOpener(const std::string& address) {
    ReapChildren();
    std::string program = "xdg-open";
    // posix_spawnp needs the closing null pointer; the address stays a single argument.
    std::vector<char*> argv{program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        engine::Log::Error("OpenURL: the system opener could not start (error {})", rc);
        return;
    }
    Children().push_back(pid);
}

}  // namespace

bool IsOpenableAddress(std::string_view address) {
    if (address.empty() || address.size() > 4096) return false;
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return false;
    const std::string scheme = LowerScheme(address);
    bool known = IsWeb(scheme) || scheme == "market" || scheme == "itms-apps";
    if (!known) return false;
    std::string_view rest = address.substr(scheme.size() + 1);
    return rest.size() > 2 && rest.substr(0, 2) == "//";
}

bool OpenURL(std::string_view address) {
    if (!IsOpenableAddress(address)) {
        engine::Log::Error("OpenURL: refused '{}' (only http, https and store addresses open)", address);
        return false;
    }
    auto& device = Device::Current();
    device.openedUrls.emplace_back(address);
    engine::Log::Debug("OpenURL: {}", address);
    if (device.launchSystemOpener && IsWeb(LowerScheme(address))) LaunchSystemOpener(std::string(address));
    // True means accepted and recorded, even if the opener failed to start.
    return true;
}

}  // namespace platform
