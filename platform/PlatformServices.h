#pragma once
#include <filesystem>
#include <optional>

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/web/WebClient.h"

namespace engine {
class Engine;
}

namespace platform {

struct PlatformOptions {
    std::filesystem::path dataDir = DataFolder::DefaultRoot();
    std::optional<std::filesystem::path> assetsDir;  // the build's assets folder when unset
    bool persistentStore = true;                      // false: the in-memory store
    WebOptions web;
};

// Everything the device and the outside world give, brought up in one go for an engine:
// the data folder (current), the device (current, its screen fed to the engine), the web
// client (current, pumped by the step), the preference store in <data>/prefs.db, and the
// assets folder. The app makes one; so can a test that wants the whole set.
class PlatformServices {
public:
    PlatformServices(engine::Engine& engine, PlatformOptions options = {});

    DataFolder data;
    Device device;
    WebClient web;
};

}  // namespace platform
