#include "app/Session.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <cstdlib>
#include <istream>
#include <system_error>
#include <thread>

#include "app/DemoScene.h"
#include "app/AdCommands.h"
#include "app/ClockCommands.h"
#include "app/ConfigurationCommands.h"
#include "app/ConsentCommands.h"
#include "app/Driver.h"
#include "app/GameCommands.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/resources/Resources.h"
#include "game/monetization/MonetizationConfigurationsPath.h"
#include "game/core/OpponentNames.h"
#include "game/monetization/MonetizationRun.h"
#include "game/scenes/SceneTable.h"
#include "platform/DataFolderLock.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/services/CallbackThread.h"
#include "platform/services/OutsideServices.h"
#include "platform/web/WebClient.h"

namespace app {
namespace fs = std::filesystem;

namespace {

// A loaded machine, for the exit checks: the services' threads start this late.
void ReadServiceThreadDelay() {
    const char* ms = std::getenv("SORVENNA_SERVICE_THREAD_DELAY_MS");
    if (!ms) return;
    char* end = nullptr;
    long value = std::strtol(ms, &end, 10);
    if (end == ms || *end || value < 0) return engine::Log::Warning("SORVENNA_SERVICE_THREAD_DELAY_MS '{}' is not a count of milliseconds", ms);
    platform::services::CallbackThread::SetStartDelay(std::chrono::milliseconds(value));
}

void RegisterScenes(engine::SceneManager& scenes) {
    game::RegisterAllScenes(scenes);
    RegisterDemoScene(scenes);
}

}  // namespace

Session::Session(const Options& options)
    : options_(options), dataDir_(options.dataDir.empty() ? platform::DataFolder::DefaultRoot() : options.dataDir) {
    std::error_code ec;
    fs::create_directories(dataDir_ / "files", ec);
    if (ec) engine::Log::Error("The data folder '{}' can't be made: {}", dataDir_.string(), ec.message());
    // A second run on the folder touches none of its files: it says why and ends at Start.
    else if (!(lock_ = platform::DataFolderLock::Take(dataDir_, startError_))) engine::Log::Error("{}", startError_);
    else engine::Log::OpenFile(dataDir_ / "sorvenna.log");
    folder_ = std::make_unique<platform::DataFolder>(dataDir_);
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{options.seed, options.dt});
    device_ = std::make_unique<platform::Device>();
    // The consent service's values are kept across launches, as a phone keeps them.
    if (lock_) device_->defaultAppPreferences.SetBackingFile(dataDir_ / "default_app_prefs.json");
    web_ = std::make_unique<platform::WebClient>(
        *engine_, platform::WebOptions{.loopbackOnly = options.localWeb, .caFile = options.caFile});
    game::SetNamesListAddress(options.namesUrl);
    if (lock_) engine_->SetPreferenceStore(engine::OpenSqlitePreferenceStore(dataDir_ / "prefs.db"));
    platform::services::OutsideServices::SetDataFolder(dataDir_);
    ReadServiceThreadDelay();
    RegisterScenes(engine_->scenes());
}

// In order: the services' threads first, so no callback reaches what goes next; the engine
// before the device, whose facts its teardown callbacks may still read; the services' own
// objects last, as a new session would find them fresh.
Session::~Session() {
    // The consent service writes into the device's preferences from its thread: let it finish.
    platform::services::OutsideServices::Ump().WaitForCallbacks();
    platform::services::CallbackThread::StopAll();
    web_.reset();
    engine_.reset();
    device_.reset();
    platform::services::OutsideServices::Reset();
    folder_.reset();
    if (lock_) engine::Log::CloseFile();
    lock_.reset();
}

bool Session::Start(std::string& error) {
    if (!startError_.empty()) {
        error = startError_;
        return false;
    }
    if (!ApplyConfigurationFiles(error)) return false;
    const std::string scene = options_.scene.empty() ? kFirstScene : options_.scene;
    if (!engine_->scenes().Has(scene)) {
        error = "there is no scene '" + scene + "'; the scenes are:";
        for (const std::string& name : engine_->scenes().Names()) error += " '" + name + "'";
        engine::Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build settings", scene);
        return false;
    }
    // The services count the launch before the first scene and start once it has loaded;
    // the engine's demo scene runs without them.
    const bool services = scene != kDemoSceneName;
    if (options_.clockUtc) StartSteppedWallClock(*engine_, *options_.clockUtc);
    if (services) game::monetization::MonetizationRun::BeforeFirstScene(dataDir_, {});
    engine_->scenes().LoadNow(scene);
    if (services) game::monetization::MonetizationRun::AfterFirstScene();
    return true;
}

bool Session::ApplyConfigurationFiles(std::string& error) {
    for (const auto& [name, file] : options_.configs)
        if (!ApplyConfigurationFile(*engine_, name, file, error)) {
            error = "--config: " + error;
            return false;
        }
    return true;
}

int Session::RunScript(std::istream& in, std::ostream& out) {
    // A script's run is the same every time: each step waits for the consent service's
    // thread, so its answers reach the game at a fixed step.
    engine_->AddPoller([] { platform::services::OutsideServices::Ump().WaitForCallbacks(); });
    Driver driver(*engine_, [this] { Quit(); });
    AddGameCommands(driver);
    AddAdCommands(driver);
    AddConsentCommands(driver);
    AddClockCommands(driver);
    const bool fromFile = options_.script && *options_.script != "-";
    AddConfigurationCommands(driver, fromFile ? std::filesystem::path(*options_.script).parent_path() : ".");
    driver.RunScript(in, out, options_.stopOnError);
    Quit();  // the end of a script is the end of the run
    // A script is a check: any command that answered "ok":false fails the run.
    return driver.failures() > 0 ? 1 : 0;
}

int Session::RunRealTime(const volatile std::sig_atomic_t& stop) {
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options_.dt));
    auto next = Clock::now();
    while (!stop && !engine_->quitRequested()) {
        engine_->Step();
        next += step;
        std::this_thread::sleep_until(next);  // a headless run keeps the game's own pace
    }
    Quit();
    return 0;
}

void Session::Quit() {
    if (quitDone_) return;
    quitDone_ = true;
    device_->Quit();
}

}  // namespace app
