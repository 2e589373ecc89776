/*
 * Builds the data folder, device and web client in member order, then connects them to the engine
 * in the constructor body.
 */
#include "platform/PlatformServices.h"

#include "engine/Engine.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/resources/Resources.h"

namespace platform {

PlatformServices::PlatformServices(engine::Engine& engine, PlatformOptions options)
    : data(options.dataDir), web(engine, options.web) {
    if (options.assetsDir) engine.resources().SetRoot(*options.assetsDir);
    // Skipped when persistentStore is false, which leaves the engine's preference store as it was.
    if (options.persistentStore) engine.SetPreferenceStore(engine::OpenSqlitePreferenceStore(data.root() / "prefs.db"));
    device.SetScreenSize(device.screenWidth(), device.screenHeight());
    engine.wallClock().tzOffsetMinutes = device.timeZoneOffsetMinutes();
}

}  // namespace platform
