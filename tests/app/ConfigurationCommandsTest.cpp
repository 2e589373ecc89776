/*
 * Checks the command that puts a JSON file in the place of a named configuration. The constructor
 * writes an object and an array into the folder it hands to AddConfigurationCommands, so the bare
 * file names in the commands are found there, and the tests read the outcome back through the
 * engine's resources.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "AppFixture.h"
#include "app/ConfigurationCommands.h"
#include "app/Driver.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"

namespace apptest {
namespace {

class ConfigCommand : public ::testing::Test {
protected:
    ConfigCommand() {
        engine::Log::SetEcho(false);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a command reads it.
        std::ofstream(dir.path() / "loop.json") << R"({"Visibility":1})";
        std::ofstream(dir.path() / "list.json") << "[1, 2]";
        app::AddConfigurationCommands(driver, dir.path());
    }
    ~ConfigCommand() override { engine::Log::SetEcho(true); }

    nlohmann::json Run(const std::string& line) { return nlohmann::json::parse(driver.Execute(line)); }

    TempDir dir;
    engine::Engine e;
    // Takes the engine above it, so it has to stay declared after e.
    app::Driver driver{e, [] {}};
};

TEST_F(ConfigCommand, ReadsAFileBesideTheScriptAsThisRunsConfiguration) {
    EXPECT_TRUE(Run("config InternetPopupSettings loop.json")["ok"]);
    EXPECT_EQ(e.resources().LoadText("Configurations/InternetPopupSettings").value_or(""), R"({"Visibility":1})");
}

TEST_F(ConfigCommand, RefusesWhatItCannotUseAndKeepsTheShippedCopy) {
    // In turn: an unknown configuration, a file that does not exist, JSON whose top level is an
    // array, and a missing argument.
    for (const char* line : {"config Nope loop.json", "config InternetPopupSettings missing.json",
                             "config InternetPopupSettings list.json", "config InternetPopupSettings"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(Run(line)["ok"]);
    }
    EXPECT_NE(e.resources().LoadText("Configurations/InternetPopupSettings").value_or(""), R"({"Visibility":1})");
}

}  // namespace
}  // namespace apptest
