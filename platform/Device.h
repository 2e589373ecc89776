#pragma once
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Signal.h"

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsEditor, OSXEditor, LinuxEditor };
enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };
enum class AppState { Background, Foreground };

// Screen sleep time-outs besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

// The device's default application preferences, where the consent service leaves its
// values ("IABTCF_PurposeConsents" text, "IABTCF_gdprApplies" integer). A missing key or
// one of the other type reads the default. Safe from any thread (the consent service writes
// from its own); with a backing file they are kept across launches.
class DefaultAppPreferences {
public:
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    bool Has(std::string_view key) const;
    void SetString(std::string key, std::string value);
    void SetInt(std::string key, int value);
    void Delete(std::string_view key);
    void Clear();
    // Reads the file (a damaged one is a logged error and starts empty) and writes every
    // later change to it; an empty path keeps them in memory only.
    void SetBackingFile(std::filesystem::path file);

private:
    void SaveLocked() const;

    mutable std::mutex mutex_;
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
    std::filesystem::path file_;
};

// What the device was asked to do, in order.
struct Vibration {
    int milliseconds;  // 0 for the device's default vibration
    bool isDefault;
};
struct Toast {
    std::string text;
    bool isLong;
};
struct JavaCall {
    std::string className;
    std::string method;
    std::vector<std::string> args;
};

// The phone the game runs on: every fact the game reads, settable by tests and the driver,
// the notifications it raises, and a record of what it was asked. Whoever creates one
// (the app, a test fixture) makes it current; game code reaches it through Current().
class Device {
public:
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // The installed device, else a default one kept for the process.
    static Device& Current();
    static Device* TryCurrent();

    // Facts
    int systemMemorySize = 3072;  // MB
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string applicationIdentifier = "com.sorvenna.dressup";
    std::string systemLanguage = "English";
    std::string operatingSystem = "Android OS 13 / API-33";
    std::string timeZoneName = "UTC";
    std::optional<std::string> advertisingId;  // missing when the user limited ad tracking
    int sleepTimeout = SleepTimeout::SystemSetting;
    bool multiTouchEnabled = true;
    std::vector<Resolution> supportedResolutions{{720, 1280}, {1080, 1920}};
    DefaultAppPreferences defaultAppPreferences;
    bool hasCurrentActivity = true;          // the Java bridge's current activity
    bool launchSystemOpener = false;         // a desktop with a display: addresses really open

    bool internetReachable() const { return internetReachability != NetworkReachability::NotReachable; }

    // The screen; the size also goes to the engine's screen.
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    void SetScreenSize(int width, int height);
    void SetResolution(int width, int height, FullScreenMode mode);
    FullScreenMode fullScreenMode() const { return mode_; }
    Resolution currentResolution() const { return {width_, height_, 60}; }

    // Minutes east of UTC; also moves the current engine's wall clock.
    int timeZoneOffsetMinutes() const { return tzOffsetMinutes_; }
    void SetTimeZoneOffsetMinutes(int minutes);

    // Notifications
    Signal<> lowMemory;
    Signal<AppState> appStateChanged;
    void RaiseLowMemory();
    // Background: focus lost, paused, the store saved, then the notification; foreground:
    // resumed, focus back, then the notification. A repeat of the current state is ignored.
    void EnterBackground();
    void EnterForeground();
    bool inBackground() const { return background_; }
    void PressBack();  // the back key, pressed and released
    void Quit();       // the application's quit: quit callbacks, the store saved, the run ends

    // Records
    std::vector<Vibration> vibrations;
    std::vector<std::string> openedUrls;
    std::vector<Toast> toasts;
    std::vector<JavaCall> javaCalls;
    // Java-bridge answers by "class.method", and the calls that fail with an exception.
    std::map<std::string, std::string, std::less<>> javaAnswers;
    std::vector<std::string> failingJavaCalls;
    void ClearRecords();

private:
    int width_ = 1080;
    int height_ = 1920;
    FullScreenMode mode_ = FullScreenMode::FullScreenWindow;
    int tzOffsetMinutes_ = 0;
    bool background_ = false;
    Device* previous_ = nullptr;
};

// The `net online|offline` driver command: one JSON line, {"net":"online"} or an error.
std::string NetCommandJson(std::string_view argument);

}  // namespace platform
