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
// The whole text is kept, also past a NUL that came from the script.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(std::string text) : std::runtime_error(text), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The longest script line the driver runs; a longer one gets an error line and is skipped.
inline constexpr size_t kMaxScriptLineBytes = 64 * 1024;

// The scripted driver: one command a line, one JSON line answered per command.
//   {"ok":true,"cmd":"text","path":"Canvas/Status","text":"Tapped 1 time"}
//   {"ok":false,"cmd":"fly","error":"unknown command 'fly'"}
// A bad command gets its error line and the run goes on (unless told to stop at the first);
// failures() counts them, so a run can end with a failing exit code. Blank lines and lines
// starting with '#' are not commands and get no answer. The driver itself knows the engine's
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
    // Every line of `in`, each answer on its own line of `out`, until the end or a quit (or,
    // with stopOnError, the first failed command).
    void RunScript(std::istream& in, std::ostream& out, bool stopOnError = false);
    bool finished() const;
    // The commands answered "ok":false so far (a line too long counts as one).
    int failures() const { return failures_; }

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
    int failures_ = 0;
    std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace app
