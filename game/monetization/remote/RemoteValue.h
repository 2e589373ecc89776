#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace game::monetization {

// Where a looked-up remote value came from; numbered as the remote service numbers it.
enum class FetchSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };
const char* FetchSourceName(FetchSource s);

template <class T>
struct RemoteValue {
    T Value{};
    FetchSource Source = FetchSource::StaticValue;
    RemoteValue() = default;
    RemoteValue(T value, FetchSource source) : Value(std::move(value)), Source(source) {}
};

// An in-app default of a remote key, kept with the type it was registered with.
using RemoteDefault = std::variant<bool, int, int64_t, float, double, std::string>;

}  // namespace game::monetization
