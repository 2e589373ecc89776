/*
 * Drives a simulated device through what a phone does to a game (backgrounding, back key, low
 * memory, lost network) and through what a game asks of a phone (opening addresses, vibrating,
 * toasts, Java calls), then checks what each side recorded. Static entry points such as OpenURL,
 * Haptics and JavaBridge reach the current Device, which is the fixture's own, so a test acts
 * through them and reads the outcome back from that object. Engine-side effects are read from the
 * engine the fixture builds first. The log is captured because two tests look for an error text in
 * it.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Input.h"
#include "platform/Device.h"
#include "platform/Haptics.h"
#include "platform/JavaBridge.h"
#include "platform/OpenUrl.h"
#include "platform/TempDir.h"

#include <fstream>

namespace {

using platform::AppState;
using platform::Device;

// Members are built in order and destroyed in reverse, so the engine exists before the device and
// outlives it. GoogleTest makes a new fixture for each test, so recorded calls don't carry over
// from one test to the next.
struct DeviceFixture : ::testing::Test {
    engine::Engine e;
    Device device;
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::StartCapture();
    }
    // Echo is a static setting shared by the whole process; left off, it would silence the tests
    // that run after this one.
    void TearDown() override { engine::Log::SetEcho(true); }
};

// The inner device takes over on construction, and its destruction at the closing brace hands the
// role back to the fixture's device.
TEST_F(DeviceFixture, TheNewestDeviceIsCurrentUntilItGoes) {
    EXPECT_EQ(&Device::Current(), &device);
    {
        Device inner;
        inner.systemMemorySize = 2099;
        EXPECT_EQ(Device::Current().systemMemorySize, 2099);
    }
    EXPECT_EQ(&Device::Current(), &device);
}

// Writes both callbacks into one list as words, so a single comparison checks their order as well
// as their number.
struct PauseProbe final : engine::Behaviour {
    std::vector<std::string> calls;
    void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
};

TEST_F(DeviceFixture, BackgroundPausesSavesAndTellsSubscribersOnce) {
    auto& probe = e.CreateObject("Probe")->AddComponent<PauseProbe>();
    std::vector<AppState> heard;
    int id = device.appStateChanged.Subscribe([&](AppState s) { heard.push_back(s); });
    engine::Prefs::SetInt("TotalCoins", 3);
    device.EnterBackground();
    // The app is already in the background here, so this call must change nothing. If it counted,
    // the probe would hold six entries and heard three.
    device.EnterBackground();
    device.EnterForeground();
    // Focus goes before the pause and comes back after the resume, so the two pairs mirror each
    // other.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(heard, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
    device.appStateChanged.Unsubscribe(id);
    // This is a real change from foreground to background, so a subscriber still registered would
    // have made heard grow to 3.
    device.EnterBackground();
    EXPECT_EQ(heard.size(), 2u);
}

// PressBack does not act at once: the release shows up in the following step and is gone one step
// later.
TEST_F(DeviceFixture, TheBackKeyIsReleasedInTheNextStepOnly) {
    device.PressBack();
    e.Step();
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Escape));
    e.Step();
    EXPECT_FALSE(engine::Input::GetKeyUp(engine::KeyCode::Escape));
}

// Handlers may change the subscriber list while it is being walked. In the first raise, calls goes
// to 1, the second handler throws and the third brings calls to 2; the handler added on the way is
// not run yet. In the second raise the first handler is gone, so calls reaches 3 and late reaches
// 1.
TEST_F(DeviceFixture, LowMemoryReachesEachSubscriberEvenIfOneThrows) {
    int calls = 0, late = 0;
    // Declared before Subscribe because the handler captures it by reference and needs the id that
    // Subscribe returns only after the handler exists.
    int self = 0;
    self = device.lowMemory.Subscribe([&] {
        ++calls;
        device.lowMemory.Unsubscribe(self);  // a handler may leave while it runs
        device.lowMemory.Subscribe([&] { ++late; });
    });
    device.lowMemory.Subscribe([] { throw std::runtime_error("boom"); });
    device.lowMemory.Subscribe([&] { ++calls; });
    device.RaiseLowMemory();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(engine::Log::Contains("boom", engine::LogLevel::Error));
    device.RaiseLowMemory();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(late, 1);
}

// A value is given back only to the getter of its own type. The digits stored as text are not
// parsed into a number, and the number is not printed as text: both reads give the caller's
// default, as a missing key does.
TEST_F(DeviceFixture, DefaultAppPreferencesReadTheirDefaultForOtherTypes) {
    auto& p = device.defaultAppPreferences;
    p.SetString("IABTCF_PurposeConsents", "11110010110");
    p.SetInt("IABTCF_gdprApplies", 1);
    EXPECT_EQ(p.GetString("IABTCF_PurposeConsents"), "11110010110");
    EXPECT_EQ(p.GetInt("IABTCF_gdprApplies"), 1);
    EXPECT_EQ(p.GetInt("IABTCF_PurposeConsents", -1), -1);
    EXPECT_EQ(p.GetString("IABTCF_gdprApplies", "none"), "none");
    EXPECT_EQ(p.GetInt("missing", 7), 7);
}

TEST_F(DeviceFixture, DefaultAppPreferencesWithAFileAreKeptAcrossLaunchesAndADamagedFileStartsEmpty) {
    TempDir dir;
    const auto file = dir / "default_app_prefs.json";
    {
        platform::DefaultAppPreferences p;
        p.SetBackingFile(file);
        p.SetString("IABTCF_PurposeConsents", "11111111111");
        p.SetInt("IABTCF_gdprApplies", 1);
    }
    // A second store on the same file stands for the next launch; the first one has already been
    // destroyed.
    platform::DefaultAppPreferences again;
    again.SetBackingFile(file);
    EXPECT_EQ(again.GetString("IABTCF_PurposeConsents"), "11111111111");
    EXPECT_EQ(again.GetInt("IABTCF_gdprApplies"), 1);
    // The unnamed stream truncates the file and closes it at the end of this statement, so the
    // cut-off JSON is on disk before the next store reads it.
    std::ofstream(file) << "{\"IABTCF_gdprApplies\": ";
    platform::DefaultAppPreferences damaged;
    damaged.SetBackingFile(file);
    EXPECT_FALSE(damaged.Has("IABTCF_gdprApplies"));
    EXPECT_TRUE(engine::Log::Contains("are damaged", engine::LogLevel::Error));
}

TEST_F(DeviceFixture, TheTimeZoneMovesTheEnginesLocalClock) {
    device.SetTimeZoneOffsetMinutes(330);
    // 330 minutes ahead of UTC is 19800 seconds.
    EXPECT_EQ(e.wallClock().NowLocalSeconds() - e.wallClock().NowUtcSeconds(), 330 * 60);
    // An offset of more than 69 days is ignored, and the one set before stays.
    device.SetTimeZoneOffsetMinutes(100000);
    EXPECT_EQ(device.timeZoneOffsetMinutes(), 330);
}

// The scheme is compared without regard to case. Blanks and line breaks are refused even after an
// accepted scheme, and so is a scheme with nothing behind it.
TEST_F(DeviceFixture, OnlyWebAndStoreAddressesOpen) {
    struct Case {
        const char* address;
        bool opens;
    } const cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"market://details?id=com.sorvenna.dressup", true},
        {"itms-apps://apps.example/app/id1", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://a.b/x y", false},
        {"https://a.b/\n; rm -rf /", false},
        {"https:", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(platform::OpenURL(c.address), c.opens);
    }
    // Four rows open, so a refused address must not be recorded either.
    EXPECT_EQ(device.openedUrls.size(), 4u);
    EXPECT_EQ(device.openedUrls.front(), "https://example.org/privacy");
}

TEST_F(DeviceFixture, HapticsToastsAndBridgeCallsAreRecorded) {
    platform::Haptics::Vibrate(40);
    platform::Haptics::Vibrate();
    platform::Haptics::Vibrate(-5);
    // Three calls leave two records: a negative duration is dropped, and the call without one is
    // kept and marked as the default.
    ASSERT_EQ(device.vibrations.size(), 2u);
    EXPECT_EQ(device.vibrations[0].milliseconds, 40);
    EXPECT_TRUE(device.vibrations[1].isDefault);

    EXPECT_TRUE(platform::JavaBridge::ShowToast("Logs Enabled", false));
    // A toast needs a current activity. Without one the call returns false and records nothing, so
    // the list below still holds one toast.
    device.hasCurrentActivity = false;
    EXPECT_FALSE(platform::JavaBridge::ShowToast("No Internet Connection!", false));
    ASSERT_EQ(device.toasts.size(), 1u);
    EXPECT_EQ(device.toasts[0].text, "Logs Enabled");

    // Listing a method here makes the bridge call that uses it throw, which stands for an
    // exception on the Java side.
    device.failingJavaCalls.push_back("android.app.Activity.startActivity");
    EXPECT_THROW(platform::JavaBridge::OpenWifiSettings(), platform::JavaException);
    device.javaAnswers["android.os.Build$VERSION.RELEASE"] = "14";
    EXPECT_EQ(platform::JavaBridge::OperatingSystemVersion(), "14");
    EXPECT_EQ(device.javaCalls.back().className, "android.os.Build$VERSION");
}

TEST_F(DeviceFixture, TheNetCommandSetsReachability) {
    EXPECT_EQ(platform::NetCommandJson("offline"), R"({"net":"offline"})");
    EXPECT_FALSE(device.internetReachable());
    EXPECT_EQ(platform::NetCommandJson("online"), R"({"net":"online"})");
    EXPECT_TRUE(device.internetReachable());
    // An unknown word is answered with an error text instead of an exception.
    EXPECT_NE(platform::NetCommandJson("sideways").find("error"), std::string::npos);
}

}  // namespace
