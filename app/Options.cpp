/*
 * Turns the command-line words into an Options value in one pass from left to right. Options left
 * out keep the defaults set in the struct; a repeated one replaces its earlier value, except
 * --config, which collects them. The first bad word ends the pass with nullopt and a message in
 * error. Only the text is checked, not whether a named scene or file exists.
 */
#include "app/Options.h"

#include "app/ClockCommands.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

// from_chars takes plain digits here, with no leading space, plus or minus. The end check refuses
// "12x", while empty text or a number past 64 bits gives an error code. --frames uses this too.
bool ParseSeed(const std::string& text, uint64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool ParseDt(const std::string& text, double& out) {
    try {
        size_t used = 0;
        // stod throws on empty or out-of-range text, which becomes false below. For "0.5s" it
        // reads 3 of 4 characters, so the size check refuses it.
        out = std::stod(text, &used);
        // Between a thousandth of a second and one second: anything else is a typo.
        return used == text.size() && std::isfinite(out) && out >= 0.001 && out <= 1.0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string Usage() {
    return "usage: sorvenna [--headless] [--scene NAME] [--seed N] [--data-dir DIR] [--dt SECONDS]\n"
           "                [--script FILE|-] [--screenshot FILE.png [--frames N] [--press A,B]]\n"
           "                [--local-web] [--ca-file FILE.pem] [--names-url URL] [--stop-on-error]\n"
           "                [--config NAME=FILE ...]\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the word after the option and moves i onto it, so the loop doesn't read it as an
        // option itself. a was bound before the move and still names the option in messages.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--local-web") {
            o.localWeb = true;
        } else if (a == "--stop-on-error") {
            o.stopOnError = true;
        } else if (a == "--ca-file") {
            if (!value(o.caFile)) return std::nullopt;
        } else if (a == "--names-url") {
            if (!value(o.namesUrl)) return std::nullopt;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a bad word later in the line still gives an error.
            o.help = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseSeed(v, o.seed)) {
                error = "--seed takes a whole number >= 0, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--dt") {
            if (!value(v)) return std::nullopt;
            if (!ParseDt(v, o.dt)) {
                error = "--dt takes seconds between 0.001 and 1, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            uint64_t n = 0;
            // The limit is tested on the 64-bit number, so the cast to int below can't overflow.
            if (!ParseSeed(v, n) || n > 100000) {
                error = "--frames takes a whole number from 0 to 100000, not '" + v + "'";
                return std::nullopt;
            }
            o.frames = int(n);
        } else if (a == "--press") {
            if (!value(o.presses)) return std::nullopt;
        } else if (a == "--config") {
            if (!value(v)) return std::nullopt;
            const size_t eq = v.find('=');
            // Both halves must be non-empty. The split is at the first '=', so "A=b=c.json" gives
            // the name A and the file b=c.json.
            if (eq == 0 || eq == std::string::npos || eq + 1 == v.size()) {
                error = "--config takes NAME=FILE (for example InternetPopupSettings=panel.json), not '" + v + "'";
                return std::nullopt;
            }
            o.configs.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (a == "--clock") {
            if (!value(v)) return std::nullopt;
            o.clockUtc = ParseIsoUtc(v);
            // This asks whether a time is present, not whether it is zero, so a clock starting at
            // Unix second 0 isn't taken for a failure.
            if (!o.clockUtc) {
                error = "--clock takes a UTC time like 2027-01-01T09:00:00Z (years 0001 to 9999), not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!value(v)) return std::nullopt;
            o.script = v;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
