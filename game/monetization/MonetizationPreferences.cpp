/*
 * Forwards the typed reads and writes of the preference templates to the engine's store, which
 * keeps the engine header out of the template header, and turns stored decimal text back into
 * 64-bit integers.
 */
#include "game/monetization/MonetizationPreferences.h"

#include <charconv>

#include "engine/prefs/PreferenceStore.h"

namespace game::monetization::prefs_detail {

int GetInt(const std::string& key) { return engine::Prefs::GetInt(key); }
float GetFloat(const std::string& key) { return engine::Prefs::GetFloat(key); }
std::string GetString(const std::string& key) { return engine::Prefs::GetString(key); }
bool Has(const std::string& key) { return engine::Prefs::HasKey(key); }
void SetInt(const std::string& key, int value) { engine::Prefs::SetInt(key, value); }
void SetFloat(const std::string& key, float value) { engine::Prefs::SetFloat(key, value); }
void SetString(const std::string& key, const std::string& value) { engine::Prefs::SetString(key, value); }

int64_t ParseInt64(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Both tests are needed: from_chars stops at the first character it cannot use, so "12x"
    // yields 12 with ptr short of the end. Empty and out-of-range text set ec.
    return (ec == std::errc{} && ptr == end) ? value : 0;
}

}  // namespace game::monetization::prefs_detail
