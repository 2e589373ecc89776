/*
 * Guards the JSON parser with cheap scans for size, NUL and nesting, and turns values back into
 * text. Failures in ParseJson end as a logged error and nullopt, parser exceptions included. The
 * last two functions serve the record codecs.
 */
#include "platform/json/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace platform {

int JsonNestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        // A backslash shields the next character, so an escaped quote does not end the string and
        // a bracket after it still goes uncounted.
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        // Closers at depth zero are ignored, so "]][" reaches 1 rather than going negative.
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if ((c == ']' || c == '}') && depth > 0) --depth;
    }
    return deepest;
}

std::optional<JsonValue> ParseJson(std::string_view text, JsonLimits limits, std::string_view what) {
    if (text.size() > limits.maxBytes) {
        engine::Log::Error("{}: {} bytes is over the limit of {}", what, text.size(), limits.maxBytes);
        return std::nullopt;
    }
    // A NUL would end the text early for some readers: what follows it must not be ignored.
    if (text.find('\0') != std::string_view::npos) {
        engine::Log::Error("{}: contains a NUL character", what);
        return std::nullopt;
    }
    // Checked before parsing, whatever the balance, so a hostile text cannot make the
    // parser dig deep.
    if (JsonNestingDepth(text) > limits.maxDepth) {
        engine::Log::Error("{}: nested deeper than {} levels", what, limits.maxDepth);
        return std::nullopt;
    }
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const JsonValue::exception& e) {
        engine::Log::Error("{}: not valid JSON: {}", what, e.what());
        return std::nullopt;
    }
}

std::string WriteJson(const JsonValue& value, bool pretty) {
    // An indent of -1 puts everything on one line; 2 breaks lines and indents by two spaces.
    return value.dump(pretty ? 2 : -1, ' ', false, JsonValue::error_handler_t::replace);
}

double WidenFloat(float f) {
    if (!std::isfinite(f)) return double(f);
    // A plain cast of 0.15f would give about 0.150000006; going through the shortest text "0.15"
    // gives the double nearest to 0.15.
    return std::strtod(fmt::format("{}", f).c_str(), nullptr);
}

namespace json_detail {

void WarnWrongType(std::string_view context, std::string_view field, const JsonValue& value) {
    engine::Log::Warning("{}: field '{}' ({}) has the wrong type or is out of range; keeping its value", context, field,
                         value.type_name());
}

}  // namespace json_detail
}  // namespace platform
