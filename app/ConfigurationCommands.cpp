/*
 * Puts a configuration read from a file in place of the services' own for this run, either
 * directly through ApplyConfigurationFile or by the script command `config`. The text is
 * registered as a resource only after the name, the file and the JSON have passed, so a failure
 * leaves the resources unchanged.
 */
#include "app/ConfigurationCommands.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "game/monetization/MonetizationConfigurationsPath.h"

namespace app {

bool ApplyConfigurationFile(engine::Engine& e, const std::string& name, const std::filesystem::path& file,
                            std::string& error) {
    if (!game::monetization::IsConfigurationName(name)) {
        error = "there is no configuration '" + name + "'";
        return false;
    }
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators read the stream's buffer without setting its flags, so this catches a file
    // that did not open. An empty file gets past it and is refused by the parse below.
    if (!in && !in.eof()) {
        error = "can't read '" + file.string() + "'";
        return false;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // reports.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "'" + file.string() + "' is not a JSON object";
        return false;
    }
    // The file's own text is registered, not a rewritten form of the parsed value.
    e.resources().RegisterText(std::string("Configurations/") + name, text);
    engine::Log::Debug("Configuration '{}' read from '{}' for this run", name, file.string());
    return true;
}

void AddConfigurationCommands(Driver& driver, std::filesystem::path scriptFolder) {
    engine::Engine& e = driver.engine();
    // The folder is moved into the handler, which keeps it for later calls.
    driver.Add("config", "config NAME FILE", [&e, folder = std::move(scriptFolder)](const CommandLine& c) {
        if (c.words.size() != 2) throw CommandError("config takes NAME FILE");
        const std::filesystem::path given(c.words[1]);
        const std::filesystem::path file = given.is_absolute() ? given : folder / given;
        std::string error;
        if (!ApplyConfigurationFile(e, c.words[0], file, error)) throw CommandError("config: " + error);
        return Driver::Answer{{"config", c.words[0]}};
    });
}

}  // namespace app
