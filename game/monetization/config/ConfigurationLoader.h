#pragma once
#include <optional>
#include <string>

#include "platform/json/Json.h"

namespace game::monetization {

// The asset's text parsed; a missing asset or bad JSON is a logged error and nullopt. The
// error never quotes the text: assets hold keys and tokens.
std::optional<platform::JsonValue> LoadConfigurationValue(const char* path);

// A configuration asset by resource path, loaded when it is needed, read by field name over
// its defaults. A missing or malformed asset is a logged error and the asset's defaults.
template <class T>
T LoadConfiguration(const char* path) {
    T record{};
    if (auto value = LoadConfigurationValue(path)) platform::ReadRecord(*value, record, std::string("asset '") + path + "'");
    return record;
}

}  // namespace game::monetization
