#pragma once
#include <csignal>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/Options.h"

namespace engine {
class Engine;
}
namespace platform {
class DataFolder;
class DataFolderLock;
class Device;
class WebClient;
}  // namespace platform

namespace app {

// The scene a run starts in when --scene is not given: the game's own first scene.
inline constexpr const char* kFirstScene = "Splash";

// One run of the game: the data folder (with the log file and the store), the engine, the
// device, the web client and the scenes, set up in that order and torn down in reverse. The executable
// makes one; tests make one on a temporary data folder.
//   app::Session s(options);
//   if (!s.Start(error)) ...;
//   s.RunScript(std::cin, std::cout);
class Session {
public:
    explicit Session(const Options& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Loads the first scene; false (and why) when the data folder or the scene is unusable,
    // or when another run holds the data folder.
    bool Start(std::string& error);

    engine::Engine& engine() { return *engine_; }
    platform::Device& device() { return *device_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const Options& options() const { return options_; }

    // Drives the run with the commands read from `in`, one answer line each to `out`; 1 when
    // any command answered "ok":false (--stop-on-error ends the script there), else 0.
    int RunScript(std::istream& in, std::ostream& out);
    // Steps at the fixed dt in real time until the game quits or `stop` is set.
    int RunRealTime(const volatile std::sig_atomic_t& stop);
    // The application's quit: quit callbacks and the store saved. Once; later calls do nothing.
    void Quit();

private:
    // Each --config NAME=FILE replaces that configuration asset for the run; a bad one
    // refuses the start.
    bool ApplyConfigurationFiles(std::string& error);

    Options options_;
    std::filesystem::path dataDir_;
    std::unique_ptr<platform::DataFolderLock> lock_;
    std::string startError_;
    std::unique_ptr<platform::DataFolder> folder_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<platform::Device> device_;
    std::unique_ptr<platform::WebClient> web_;
    bool quitDone_ = false;
};

}  // namespace app
