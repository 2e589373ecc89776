/*
 * Reads a text asset and hands back its parsed JSON only when the top level is an object. Each
 * failure ends in nullopt, which LoadConfiguration answers by keeping the record's defaults.
 */
#include "game/monetization/config/ConfigurationLoader.h"

#include "engine/Engine.h"
#include "engine/resources/Resources.h"

namespace game::monetization {

std::optional<platform::JsonValue> LoadConfigurationValue(const char* path) {
    auto text = engine::Engine::Current().resources().LoadText(path);  // a missing asset is logged there
    if (!text) return std::nullopt;
    try {
        auto value = platform::JsonValue::parse(*text);
        // Text such as [1, 2] or 7 parses without an exception but has no named fields to read.
        if (value.is_object()) return value;
        engine::Log::Error("Configuration asset '{}' is not a JSON object; using its defaults", path);
    } catch (const platform::JsonValue::parse_error& e) {
        engine::Log::Error("Configuration asset '{}' is not valid JSON (error {} at byte {}); using its defaults", path, e.id,
                           e.byte);
    }
    return std::nullopt;
}

}  // namespace game::monetization
