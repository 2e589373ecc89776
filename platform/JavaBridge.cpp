/*
 * Simulates calls into Android classes: CallStatic records the call on the current device, then
 * throws or looks up a prepared answer, and the other methods build on it. A configured failure
 * passes through them as a JavaException.
 */
#include "platform/JavaBridge.h"

#include <algorithm>

#include "engine/Log.h"
#include "platform/Device.h"

namespace platform {
namespace {

std::string Joined(const std::vector<std::string>& args) {
    std::string out;
    for (const auto& a : args) out += (out.empty() ? "" : ", ") + a;
    return out;
}

}  // namespace

std::string JavaBridge::CallStatic(std::string_view className, std::string_view method, std::vector<std::string> args) {
    auto& d = Device::Current();
    std::string name = std::string(className) + "." + std::string(method);
    engine::Log::Debug("Java bridge: {}({})", name, Joined(args));
    // Recorded before the failure test, so failed calls are listed too; args is moved from here,
    // so the log line must come first.
    d.javaCalls.push_back({std::string(className), std::string(method), std::move(args)});
    if (std::find(d.failingJavaCalls.begin(), d.failingJavaCalls.end(), name) != d.failingJavaCalls.end())
        throw JavaException("java call failed: " + name);
    auto it = d.javaAnswers.find(name);
    return it == d.javaAnswers.end() ? std::string() : it->second;
}

bool JavaBridge::HasCurrentActivity() {
    CallStatic("com.unity3d.player.UnityPlayer", "currentActivity");
    // The call's answer is ignored: the device's flag decides, though the call can still throw.
    return Device::Current().hasCurrentActivity;
}

bool JavaBridge::ShowToast(std::string_view text, bool isLong) {
    if (!HasCurrentActivity()) return false;
    CallStatic("android.widget.Toast", "makeText", {std::string(text), isLong ? "LENGTH_LONG" : "LENGTH_SHORT"});
    CallStatic("android.widget.Toast", "show");
    // Reached only when both calls returned, so a failing "android.widget.Toast.show" records no
    // toast.
    Device::Current().toasts.push_back({std::string(text), isLong});
    engine::Log::Debug("Toast ({}): {}", isLong ? "long" : "short", text);
    return true;
}

void JavaBridge::OpenWifiSettings() {
    CallStatic("android.content.Context", "getSystemService", {"wifi"});
    CallStatic("android.app.Activity", "startActivity", {"android.net.wifi.WifiManager.ACTION_PICK_WIFI_NETWORK"});
}

std::string JavaBridge::OperatingSystemVersion() {
    std::string v = CallStatic("android.os.Build$VERSION", "RELEASE");
    // A prepared answer of empty text counts as unset too.
    return v.empty() ? Device::Current().operatingSystem : v;
}

}  // namespace platform
