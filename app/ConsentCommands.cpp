/*
 * Sets up how the simulated consent service will answer, one `consent` line at a time. Run chooses
 * the branch by the first word and passes the parsed value to the UmpSim, except for geography,
 * which rewrites the consent settings resource instead. Commands that succeed end with the
 * simulation's state as their answer, so a script can see the effect of a change at once. Error
 * texts are cut from the raw line, since the split words have lost their spacing.
 */
#include "app/ConsentCommands.h"

#include <cmath>
#include <string>

#include "app/Driver.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "game/monetization/MonetizationConfigurationsPath.h"
#include "game/monetization/config/ConfigurationLoader.h"
#include "platform/services/OutsideServices.h"

namespace app {
namespace {

using Answer = Driver::Answer;
using platform::services::UmpSim;

constexpr const char* kUsage =
    "consent region eea|outside | geography gdpr|other|disabled | update ok|never|error TEXT | "
    "form accept|reject|wait|purposes TEXT | load ok|error TEXT | show ok|error TEXT | "
    "options required|not-required|auto|ok|error TEXT | latency SECONDS | state";

// "ok" or "error TEXT": the error text, or none.
std::optional<std::string> OkOrError(const std::vector<std::string>& w, const std::string& rest, const char* what) {
    // No value means "no error", so "ok" also removes an error text set earlier on load, show or
    // options.
    if (w.size() == 2 && w[1] == "ok") return std::nullopt;
    // Skips "error" and one space and keeps the rest as written. In "update error no net" the word
    // starts at 7, so the text starts at 13 and is "no net". The count of at least three words
    // ensures that some text follows.
    if (w.size() >= 3 && w[1] == "error") return rest.substr(rest.find("error") + 6);
    throw CommandError(std::string("consent ") + what + " takes ok or error TEXT");
}

// The words after the sub-command, as written.
std::string After(const std::string& rest, const std::string& word) {
    // Finds the first occurrence, which is the sub-command itself because it opens the line. "form
    // purposes 0101" gives "purposes 0101", and "form" alone gives an empty text.
    size_t at = rest.find(word);
    at = rest.find_first_not_of(' ', at + word.size());
    return at == std::string::npos ? std::string() : rest.substr(at);
}

// The consent settings asset with its debug geography changed, for the next flow.
void SetGeography(engine::Engine& e, const std::string& word) {
    // -1 marks a word that is none of the three, and is refused before the settings are loaded.
    int value = word == "disabled" ? 0 : word == "gdpr" ? 1 : word == "other" ? 2 : -1;
    if (value < 0) throw CommandError("consent geography takes gdpr, other or disabled");
    const char* path = game::monetization::MonetizationConfigurationsPath::Consent;
    // Starts from the settings as they load now, so the other keys are kept; when nothing loads,
    // an object with Geography alone is registered.
    auto json = game::monetization::LoadConfigurationValue(path).value_or(platform::JsonValue::object());
    json["Geography"] = value;
    e.resources().RegisterText(path, json.dump());
}

Answer Run(engine::Engine& e, const CommandLine& c) {
    UmpSim& ump = platform::services::OutsideServices::Ump();
    const auto& w = c.words;
    if (w.empty()) throw CommandError(std::string("consent takes: ") + kUsage);
    const std::string& what = w[0];
    if (what == "state" && w.size() == 1) return Answer{{"consent", Answer::parse(platform::WriteJson(ump.State()))}};
    if (what == "region" && w.size() == 2 && (w[1] == "eea" || w[1] == "outside")) {
        ump.SetRegion(w[1] == "eea" ? UmpSim::Region::Eea : UmpSim::Region::Outside);
    } else if (what == "geography" && w.size() == 2) {
        // "never" is handled ahead of the general update branch, whose OkOrError would refuse it.
        SetGeography(e, w[1]);
    } else if (what == "update" && w.size() == 2 && w[1] == "never") {
        ump.SetUpdateAnswer(UmpSim::UpdateAnswer::Never);
    } else if (what == "update") {
        auto error = OkOrError(w, c.rest, "update");
        ump.SetUpdateAnswer(error ? UmpSim::UpdateAnswer::Error : UmpSim::UpdateAnswer::Ok, error.value_or(""));
    } else if (what == "form") {
        auto choice = UmpSim::ParseChoice(After(c.rest, "form"));
        if (!choice) throw CommandError("consent form takes accept, reject, wait or purposes TEXT (TEXT of 0s and 1s)");
        ump.SetChoice(*choice);
    } else if (what == "load") {
        ump.SetLoadError(OkOrError(w, c.rest, "load"));
    } else if (what == "show") {
        ump.SetShowError(OkOrError(w, c.rest, "show"));
    } else if (what == "options" && w.size() == 2 && (w[1] == "required" || w[1] == "not-required" || w[1] == "auto")) {
        using S = platform::services::PrivacyOptionsRequirementStatus;
        // "auto" passes no value, which takes away a status forced earlier. These three words come
        // before the branch below, which takes only ok or error TEXT.
        ump.SetOptionsStatus(w[1] == "auto" ? std::nullopt : std::optional<S>(w[1] == "required" ? S::Required : S::NotRequired));
    } else if (what == "options") {
        ump.SetOptionsError(OkOrError(w, c.rest, "options"));
    } else if (what == "latency" && w.size() == 2) {
        // -1 stands for a failed parse, so a bad word, trailing characters and a value out of
        // range share one message. "0.2x" uses 3 of its 4 characters and is set back to -1.
        double s = -1;
        try {
            size_t used = 0;
            s = std::stod(w[1], &used);
            if (used != w[1].size()) s = -1;
        } catch (const std::exception&) {
        }
        // The finite test is there for "nan", which stod accepts and both comparisons would let
        // through.
        if (!std::isfinite(s) || s < 0 || s > 10) throw CommandError("consent latency takes 0 to 10 seconds");
        ump.SetLatency(s);
    } else {
        throw CommandError(std::string("consent takes: ") + kUsage);
    }
    // The state is written as text and parsed again to turn the platform's JSON value into the
    // driver's type.
    return Answer{{"consent", Answer::parse(platform::WriteJson(ump.State()))}};
}

}  // namespace

void AddConsentCommands(Driver& driver) {
    engine::Engine& e = driver.engine();
    driver.Add("consent", kUsage, [&e](const CommandLine& c) { return Run(e, c); });
}

}  // namespace app
