/*
 * Registers the driver commands for stored preferences, service events, the network, the app's
 * pause state and text input. A handler gets the command's text and either returns the fields of
 * the answer or throws CommandError. Where the asked part replies with JSON text, Merge turns it
 * into fields or into that exception; app and type build their answers here. Handlers keep
 * references to the driver and its engine, so both must outlive the registered commands.
 */
#include "app/GameCommands.h"

#include <sstream>
#include <stdexcept>

#include "app/Driver.h"
#include "engine/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/PrefsJson.h"
#include "engine/ui/EventSystem.h"
#include "game/monetization/internet/InternetPanelManager.h"
#include "platform/Device.h"
#include "platform/services/OutsideServices.h"

namespace app {
namespace {

using Answer = Driver::Answer;

// A JSON line from another part of the game, its fields added to the answer.
Answer Merge(const std::string& line) {
    // With exceptions turned off, parse returns a discarded value for malformed text, so bad JSON
    // and a non-object such as [1] end in the same CommandError.
    Answer parsed = Answer::parse(line, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) throw CommandError("unreadable answer: " + line);
    if (parsed.contains("error")) throw CommandError(parsed["error"].get<std::string>());
    return parsed;
}

// Escapes \b backspace, \n newline, \t tab, \\ a backslash; anything else as written.
std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A backslash at the very end has nothing to escape and is kept; this test also keeps
        // text[++i] below inside the text.
        if (c != '\\' || i + 1 == text.size()) {
            out.push_back(c);
            continue;
        }
        switch (text[++i]) {
            case 'b': out.push_back('\b'); break;
            case 'n': out.push_back('\n'); break;
            case 't': out.push_back('\t'); break;
            case '\\': out.push_back('\\'); break;
            default: out.push_back('\\'); out.push_back(text[i]);
        }
    }
    return out;
}

// "set int|float|string KEY = VALUE": a stored value put in place, as a test would.
Answer SetPref(const std::string& rest) {
    std::string line = rest;
    if (line.ends_with(" =")) line += ' ';  // an empty string value: the line's end was trimmed
    // The first " = " splits the line, so a value may hold another: "set string k = a = b" stores
    // "a = b" under k.
    size_t eq = line.find(" = ");
    std::istringstream head{line.substr(0, eq)};
    std::string set, type, key, extra;
    head >> set >> type >> key;
    // extra catches a second word before the separator, so a key with spaces is refused rather
    // than cut to its first word.
    if (eq == std::string_view::npos || key.empty() || (head >> extra))
        throw CommandError("prefs set takes int|float|string KEY = VALUE");
    std::string value = line.substr(eq + 3);
    try {
        size_t used = 0;
        if (type == "int") {
            int v = std::stoi(value, &used);
            // stoi stops at the first character it can't use: for "12x" used is 2 but the size is
            // 3, so nothing is stored.
            if (used != value.size()) throw std::invalid_argument(value);
            engine::Prefs::SetInt(key, v);
        } else if (type == "float") {
            float v = std::stof(value, &used);
            if (used != value.size()) throw std::invalid_argument(value);
            engine::Prefs::SetFloat(key, v);
        } else if (type == "string") {
            engine::Prefs::SetString(key, value);
        } else {
            throw CommandError("prefs set takes int, float or string, not '" + type + "'");
        }
    } catch (const std::logic_error&) {
        // Text that is no number and a number out of range both arrive here, as stoi and stof
        // throw logic_errors for them. CommandError is a runtime_error, so the wrong-type message
        // above passes through.
        throw CommandError("'" + value + "' is not a " + type);
    }
    return Merge(engine::DumpPrefsJson(key));
}

}  // namespace

void AddGameCommands(Driver& driver) {
    engine::Engine& e = driver.engine();
    driver.Add("prefs", "prefs [KEY] | prefs set int|float|string KEY = VALUE", [](const CommandLine& c) {
        if (c.rest.rfind("set ", 0) == 0) return SetPref(c.rest);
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
        // pause and resume call the engine directly, while background and foreground go through
        // the device.
        if (what == "pause") e.ApplicationPause(true);
        else if (what == "resume") e.ApplicationPause(false);
        else if (what == "background") platform::Device::Current().EnterBackground();
        else if (what == "foreground") platform::Device::Current().EnterForeground();
        else throw CommandError("app takes pause, resume, background or foreground");
        return Answer{{"app", what}};
    });
    driver.Add("type", "type TEXT (escapes \\b \\n \\t \\\\)", [&driver, &e](const CommandLine& c) {
        engine::GameObject* selected = e.events().currentSelectedGameObject();
        if (!selected) throw CommandError("nothing is selected to type into");
        // The text is queued, so one step is run before the answer. The answer shows the script's
        // own spelling, with escapes unresolved.
        e.events().QueueTextInput(Unescape(c.rest));
        driver.Steps(1);
        return Answer{{"typed", c.rest}, {"into", selected->Path()}};
    });
}

}  // namespace app
