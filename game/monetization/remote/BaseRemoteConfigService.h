#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "game/monetization/remote/RemoteValue.h"
#include "game/monetization/runtime/CallbackList.h"

namespace game::monetization {

// A remote-settings service: one fetch per launch, typed lookups that say where their value
// came from.
class BaseRemoteConfigService {
public:
    virtual ~BaseRemoteConfigService() = default;

    CallbackList<> OnFetchComplete;
    CallbackList<bool, const std::string&> OnFetchCompleteWithSuccess;

    virtual void Initialize() = 0;
    virtual void AddOrUpdateValue(const std::string& key, RemoteDefault value) = 0;

    // T: bool, int, int64_t, float, double or std::string.
    template <class T>
    RemoteValue<T> GetRemoteValue(const std::string& key);

    // The alternatives of RemoteDefault, in its order.
    enum class Kind { Bool, Int, Int64, Float, Double, Text };

protected:
    // The value converted to the asked kind, held in the matching alternative.
    virtual RemoteValue<RemoteDefault> Lookup(const std::string& key, Kind kind) = 0;

    void InvokeOnFetchComplete() const;
    void InvokeOnFetchCompleteWithhSuccess(bool success, const std::string& message) const;
};

template <class T>
RemoteValue<T> BaseRemoteConfigService::GetRemoteValue(const std::string& key) {
    Kind kind;
    if constexpr (std::is_same_v<T, bool>) kind = Kind::Bool;
    else if constexpr (std::is_same_v<T, int>) kind = Kind::Int;
    else if constexpr (std::is_same_v<T, int64_t>) kind = Kind::Int64;
    else if constexpr (std::is_same_v<T, float>) kind = Kind::Float;
    else if constexpr (std::is_same_v<T, double>) kind = Kind::Double;
    else if constexpr (std::is_same_v<T, std::string>) kind = Kind::Text;
    else static_assert(sizeof(T) == 0, "remote values are bool, int, int64_t, float, double or text");
    auto found = Lookup(key, kind);
    if (auto* v = std::get_if<T>(&found.Value)) return {*v, found.Source};
    return {T{}, FetchSource::StaticValue};
}

}  // namespace game::monetization
