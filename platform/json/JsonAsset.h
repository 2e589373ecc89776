#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "platform/json/Json.h"

namespace platform {

// A configuration asset by resource path ("Configurations/SDKConfiguration"), read into a
// record from its defaults. Missing or malformed: a logged error and nullopt.
template <class T>
std::optional<T> LoadJsonAsset(std::string_view path) {
    auto text = engine::Engine::Current().resources().LoadText(path);
    if (!text) return std::nullopt;
    return TryFromJson<T>(*text, JsonLimits{}, fmt::format("asset '{}'", path));
}

// The generic form: the asset as an ordered JSON value.
inline std::optional<JsonValue> LoadJsonAssetValue(std::string_view path) {
    auto text = engine::Engine::Current().resources().LoadText(path);
    if (!text) return std::nullopt;
    return ParseJson(*text, JsonLimits{}, fmt::format("asset '{}'", path));
}

}  // namespace platform
