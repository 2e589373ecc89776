/*
 * Holds the phone's state and passes changes on to the engine when one is running. Devices stack
 * through gCurrent: a new one becomes current, and its end brings the earlier one back. Screen,
 * time-zone and app-state calls update the device's own fields before the engine, and an app-state
 * change raises its signal last. The default preferences stand apart under their own mutex; with a
 * backing file set, each change rewrites the whole file before the lock is released.
 */
#include "platform/Device.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace platform {
namespace {

Device* gCurrent = nullptr;

// Without a running engine the size stays in the device alone.
void FeedEngineScreen(int width, int height) {
    if (engine::Engine::TryCurrent()) engine::Screen::SetSize(width, height);
}

}  // namespace

// Returns a copy made under the lock, so a later write from another thread can't alter the text
// the caller holds.
std::string DefaultAppPreferences::GetString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

int DefaultAppPreferences::GetInt(std::string_view key, int fallback) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // No conversion between types: a key holding the text "1" reads as the fallback, not as 1.
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

bool DefaultAppPreferences::Has(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) > 0;
}

void DefaultAppPreferences::SetString(std::string key, std::string value) {
    std::lock_guard lock(mutex_);
    values_[std::move(key)] = std::move(value);
    SaveLocked();
}

void DefaultAppPreferences::SetInt(std::string key, int value) {
    std::lock_guard lock(mutex_);
    values_[std::move(key)] = value;
    SaveLocked();
}

void DefaultAppPreferences::Delete(std::string_view key) {
    std::lock_guard lock(mutex_);
    // The map's std::less<> lets find take a string_view; erase takes such a key only from C++23,
    // hence the iterator.
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    SaveLocked();
}

void DefaultAppPreferences::Clear() {
    std::lock_guard lock(mutex_);
    values_.clear();
    SaveLocked();
}

void DefaultAppPreferences::SetBackingFile(std::filesystem::path file) {
    std::lock_guard lock(mutex_);
    file_ = std::move(file);
    // Values set earlier are dropped, not merged into the new file. On a damaged file the map
    // stays empty but file_ stays set, so the next change writes over that file.
    values_.clear();
    if (file_.empty()) return;
    std::ifstream in(file_);
    if (!in) return;  // nothing kept yet
    // With exceptions turned off, a syntax error comes back as a discarded value, tested below.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("The default application preferences '{}' are damaged; starting without them", file_.string());
        return;
    }
    for (auto& [key, value] : json.items()) {
        if (value.is_number_integer()) values_[key] = value.get<int>();
        else if (value.is_string()) values_[key] = value.get<std::string>();
        else engine::Log::Error("Default application preference '{}' has an unknown type; dropped", key);
    }
}

// The caller must already hold mutex_; it isn't recursive, so taking it here would deadlock.
void DefaultAppPreferences::SaveLocked() const {
    if (file_.empty()) return;
    // Starts as an object because a default json value is null: an emptied map must be written as
    // "{}", or the next load would call the file damaged.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        std::visit([&, &k = key](const auto& v) { json[k] = v; }, value);
    // Written beside, then renamed: a crash never leaves half a file.
    std::filesystem::path next = file_;
    next += ".new";
    {
        // The inner block closes the stream, and so flushes it, before the rename.
        std::ofstream out(next, std::ios::trunc);
        out << json.dump();
        if (!out) {
            engine::Log::Error("The default application preferences can't be written to '{}'", next.string());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(next, file_, ec);
    if (ec) engine::Log::Error("The default application preferences can't be kept in '{}': {}", file_.string(), ec.message());
}

Device::Device() : previous_(gCurrent) { gCurrent = this; }

// Devices should end in the reverse order of their creation: with A made before B, ending B makes
// A current again.
Device::~Device() {
    if (gCurrent == this) gCurrent = previous_;
}

Device& Device::Current() {
    if (gCurrent) return *gCurrent;
    static Device fallback;  // becomes current itself; later devices stack on top of it
    return fallback;
}

Device* Device::TryCurrent() { return gCurrent; }

void Device::SetScreenSize(int width, int height) {
    // Both sides must be positive, or neither changes: 0 x 1920 keeps the old width and height.
    if (width <= 0 || height <= 0) {
        engine::Log::Error("Device: a screen of {} x {} is not possible; keeping {} x {}", width, height, width_, height_);
        return;
    }
    width_ = width;
    height_ = height;
    FeedEngineScreen(width, height);
}

void Device::SetResolution(int width, int height, FullScreenMode mode) {
    engine::Log::Debug("Device: resolution set to {} x {}", width, height);
    mode_ = mode;
    SetScreenSize(width, height);
}

void Device::SetTimeZoneOffsetMinutes(int minutes) {
    // The limits are 840 minutes either way, both included: 330 (UTC+5:30) is taken, 841 is
    // refused.
    if (minutes < -14 * 60 || minutes > 14 * 60) {
        engine::Log::Error("Device: a time-zone offset of {} minutes is out of range; keeping {}", minutes, tzOffsetMinutes_);
        return;
    }
    tzOffsetMinutes_ = minutes;
    if (auto* e = engine::Engine::TryCurrent()) e->wallClock().tzOffsetMinutes = minutes;
}

void Device::RaiseLowMemory() {
    engine::Log::Debug("Device: low memory");
    lowMemory.Raise();
}

void Device::EnterBackground() {
    if (background_) return;
    // Set before the callbacks, so they already see the new state and a nested call returns at
    // once.
    background_ = true;
    if (auto* e = engine::Engine::TryCurrent()) {
        e->ApplicationFocus(false);
        e->ApplicationPause(true);
        e->prefs().Save();  // the system may end a background app without a word
    }
    appStateChanged.Raise(AppState::Background);
}

void Device::EnterForeground() {
    if (!background_) return;
    background_ = false;
    if (auto* e = engine::Engine::TryCurrent()) {
        // The reverse of EnterBackground: resume first, then focus.
        e->ApplicationPause(false);
        e->ApplicationFocus(true);
    }
    appStateChanged.Raise(AppState::Foreground);
}

void Device::PressBack() {
    if (auto* e = engine::Engine::TryCurrent()) e->events().QueueBackKey();
}

void Device::Quit() {
    engine::Log::Debug("Device: quit");
    if (auto* e = engine::Engine::TryCurrent()) {
        e->ApplicationQuit();
        // Saved after the quit callbacks, so that preferences they change are kept too.
        e->prefs().Save();
        e->Quit();
    }
}

// Leaves javaAnswers and failingJavaCalls alone: they are set-up for the Java bridge, not records
// of calls.
void Device::ClearRecords() {
    vibrations.clear();
    openedUrls.clear();
    toasts.clear();
    javaCalls.clear();
}

// Matches the whole word exactly; any other argument, "Online" included, changes nothing and
// returns the error line.
std::string NetCommandJson(std::string_view argument) {
    auto& d = Device::Current();
    if (argument == "online") d.internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    else if (argument == "offline") d.internetReachability = NetworkReachability::NotReachable;
    else return nlohmann::json{{"error", "net takes online or offline"}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return nlohmann::json{{"net", std::string(argument)}}.dump();
}

}  // namespace platform
