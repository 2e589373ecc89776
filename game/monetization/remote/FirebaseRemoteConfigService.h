#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/monetization/remote/BaseRemoteConfigService.h"

namespace game::monetization {

// Remote settings from Firebase Remote Config, with in-app defaults. Lookups answer from the
// service once the analytics dependency check has succeeded, else from the defaults.
class FirebaseRemoteConfigService final : public BaseRemoteConfigService {
public:
    FirebaseRemoteConfigService() { defaults.reserve(16); }

    // Hands the defaults over, fetches once (cache expiration zero) and activates.
    void Initialize() override;
    void AddOrUpdateValue(const std::string& key, RemoteDefault value) override;

    size_t defaultsCount() const { return defaults.size(); }
    // The text a default is handed over as (numbers in their shortest C-locale form).
    static std::string DefaultText(const RemoteDefault& value);

protected:
    RemoteValue<RemoteDefault> Lookup(const std::string& key, Kind kind) override;

private:
    void FetchComplete(bool completed);
    const RemoteDefault* FindDefault(const std::string& key) const;

    std::vector<std::pair<std::string, RemoteDefault>> defaults;  // registration order
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // answers after a replacement do nothing
};

}  // namespace game::monetization
