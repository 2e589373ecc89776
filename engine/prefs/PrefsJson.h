#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

// The driver's `prefs [KEY]` answer, one JSON line. Every key:
//   {"prefs":{"KeyA":1,"KeyB":0.5,"KeyC":"text"}}
// One key: {"key":"KeyA","type":"int","value":1}, or {"key":"KeyA","type":null,"value":null}
// when it is missing. Text that is not valid UTF-8 is shown with replacement characters.
std::string DumpPrefsJson(const PreferenceStore& store, std::optional<std::string_view> key = std::nullopt);
// The same for the current engine's store.
std::string DumpPrefsJson(std::optional<std::string_view> key = std::nullopt);

}  // namespace engine
