#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

// A command's words after its name, and the whole rest of its line (for names with spaces).
struct CommandLine {
    std::vector<std::string> words;
    std::string rest;
};

// Thrown by a command for a bad argument or a missing object: the answer is an error line.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The scripted driver: one command a line, one JSON line answered per command.
//   {"ok":true,"cmd":"text","path":"Canvas/Status","text":"Tapped 1 time"}
//   {"ok":false,"cmd":"fly","error":"unknown command 'fly'"}
// A bad command gets its error line and the run goes on. Blank lines and lines starting
// with '#' are not commands and get no answer. The driver itself knows the engine's
// commands; AddGameCommands (app/GameCommands.h) adds those of the game's services, and
// later services add theirs there:
//   driver.Add("ads", "ads rewarded grant|withhold|none", [](const app::CommandLine& c) {
//       ...; return app::Driver::Answer{{"rewarded", c.words.at(1)}};
//   });
class Driver {
public:
    using Answer = nlohmann::ordered_json;
    using Handler = std::function<Answer(const CommandLine&)>;

    // quit: the application's quit (quit callbacks, the store saved); by default the device's.
    explicit Driver(engine::Engine& engine, std::function<void()> quit = {});

    // Adds a command, or replaces the one of that name.
    void Add(std::string name, std::string usage, Handler handler);
    bool Has(std::string_view name) const { return commands_.count(name) > 0; }

    // The answer line to one line of a script; empty for a blank or comment line.
    std::string Execute(std::string_view line);
    // Every line of `in`, each answer on its own line of `out`, until the end or a quit.
    void RunScript(std::istream& in, std::ostream& out);
    bool finished() const;

    engine::Engine& engine() { return engine_; }
    // Fixed steps at the engine's dt, stopping early if the game quits; how many ran.
    long Steps(long count);

private:
    struct Command {
        std::string usage;
        Handler handler;
    };
    void AddBuiltIns();
    engine::GameObject& ActiveObject(const std::string& pathOrName) const;
    engine::GameObject& AnyObject(const std::string& pathOrName) const;

    engine::Engine& engine_;
    std::function<void()> quit_;
    bool quitAnswered_ = false;
    std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace app
