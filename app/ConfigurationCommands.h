#pragma once
#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class Driver;

// Reads FILE as this run's copy of the services' configuration NAME ("InternetPopupSettings"
// for "Configurations/InternetPopupSettings"). False, with why in `error`, for an unknown
// name, an unreadable file or one that is not a JSON object.
bool ApplyConfigurationFile(engine::Engine& e, const std::string& name, const std::filesystem::path& file,
                            std::string& error);

// The driver's form of --config, for a script that sets up its own run:
//   config NAME FILE   (before the services read it: at the script's start; a relative FILE
//                       is taken from `scriptFolder`, the script's own folder)
void AddConfigurationCommands(Driver& driver, std::filesystem::path scriptFolder);

}  // namespace app
