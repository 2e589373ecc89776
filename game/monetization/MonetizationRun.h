#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game::monetization {

// What the executable and its driver call. In order, once per run:
//   MonetizationRun::BeforeFirstScene(dataDir, remoteSettingsFile);   // before the first scene
//   ... load the first scene ...
//   MonetizationRun::AfterFirstScene();                                // right after it loaded
struct MonetizationRun {
    // The data folder of the service logs and the kept remote values; the remote-settings
    // file the simulated remote service serves (empty: assets "RemoteSettings.json"). Then
    // counts the launch and creates the analytics networks.
    static void BeforeFirstScene(const std::filesystem::path& dataDir, const std::filesystem::path& remoteSettingsFile = {});
    // Starts the services when their configuration asks for it.
    static void AfterFirstScene();

    // Driver `events`: {"events":{"firebase":[...],"appmetrica":[...],"adjust":[...]}}, what
    // reached each service since the last call.
    static nlohmann::ordered_json EventsCommand();
    // Driver `ads rewarded grant|withhold|none`: {"rewarded":"grant"}; std::invalid_argument
    // (its text is the error line) for anything else.
    static nlohmann::ordered_json AdsCommand(const std::vector<std::string>& words);
};

}  // namespace game::monetization
