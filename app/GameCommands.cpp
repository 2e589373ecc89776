#include "app/GameCommands.h"

#include "app/Driver.h"
#include "engine/Engine.h"
#include "engine/prefs/PrefsJson.h"
#include "game/monetization/internet/InternetPanelManager.h"
#include "platform/Device.h"
#include "platform/services/OutsideServices.h"

namespace app {
namespace {

using Answer = Driver::Answer;

// A JSON line from another part of the game, its fields added to the answer.
Answer Merge(const std::string& line) {
    Answer parsed = Answer::parse(line, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) throw CommandError("unreadable answer: " + line);
    if (parsed.contains("error")) throw CommandError(parsed["error"].get<std::string>());
    return parsed;
}

}  // namespace

void AddGameCommands(Driver& driver) {
    engine::Engine& e = driver.engine();
    driver.Add("prefs", "prefs [KEY]", [](const CommandLine& c) {
        return Merge(c.rest.empty() ? engine::DumpPrefsJson() : engine::DumpPrefsJson(c.rest));
    });
    driver.Add("events", "events",
               [](const CommandLine&) { return Merge(platform::services::OutsideServices::DrainEventsJson()); });
    driver.Add("net", "net online|offline|panel", [](const CommandLine& c) {
        if (c.rest == "panel") return Answer{{"panel", game::monetization::InternetPanelManager::panelOpen() ? "open" : "closed"}};
        return Merge(platform::NetCommandJson(c.rest));
    });
    driver.Add("app", "app pause|resume|background|foreground", [&e](const CommandLine& c) {
        const std::string& what = c.rest;
        if (what == "pause") e.ApplicationPause(true);
        else if (what == "resume") e.ApplicationPause(false);
        else if (what == "background") platform::Device::Current().EnterBackground();
        else if (what == "foreground") platform::Device::Current().EnterForeground();
        else throw CommandError("app takes pause, resume, background or foreground");
        return Answer{{"app", what}};
    });
}

}  // namespace app
