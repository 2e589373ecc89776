/*
 * Turns stored preferences into a single line of JSON, either the whole store or one key. Values
 * pass through ToJson in both cases, and the ordered JSON type keeps members in the order they
 * were inserted.
 */
#include "engine/prefs/PrefsJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// A float goes out by its shortest text (0.15, not 0.15000000596046448).
double Widen(float f) { return std::strtod(fmt::format("{}", f).c_str(), nullptr); }

Json ToJson(const PrefValue& v) {
    // JSON has no infinity or NaN, so those become null.
    if (auto* f = std::get_if<float>(&v)) return std::isfinite(*f) ? Json(Widen(*f)) : Json(nullptr);
    return std::visit([](const auto& x) { return Json(x); }, v);
}

// The names are indexed by the variant's position and must stay in the order of PrefValue's
// alternatives.
const char* TypeName(const PrefValue& v) {
    static constexpr const char* names[] = {"int", "float", "string"};
    return names[v.index()];
}

// Indent -1 keeps it on one line. Without the replace handler, dump throws on invalid UTF-8.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string DumpPrefsJson(const PreferenceStore& store, std::optional<std::string_view> key) {
    if (!key) {
        std::vector<const std::pair<const std::string, PrefValue>*> sorted;
        sorted.reserve(store.values().size());
        for (const auto& entry : store.values()) sorted.push_back(&entry);
        // The store's map has no order, so sorting pointers makes the output repeatable without
        // copying the values.
        std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
        Json all = Json::object();
        for (const auto* entry : sorted) all[entry->first] = ToJson(entry->second);
        return Dump(Json{{"prefs", std::move(all)}});
    }
    // The nulls fix the member order and remain as the answer when the key is missing.
    Json one{{"key", std::string(*key)}, {"type", nullptr}, {"value", nullptr}};
    if (const PrefValue* v = store.Find(*key)) {
        one["type"] = TypeName(*v);
        one["value"] = ToJson(*v);
    }
    return Dump(one);
}

std::string DumpPrefsJson(std::optional<std::string_view> key) { return DumpPrefsJson(Engine::Current().prefs(), key); }

}  // namespace engine
