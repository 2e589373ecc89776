#include "game/monetization/remote/RemoteConfiguration.h"

namespace game::monetization {

bool RemoteConfiguration::Apply(std::string_view json) {
    // FromJsonOverwrite parses into a value of its own before touching a member.
    return platform::FromJsonOverwrite(json, *this, platform::JsonLimits{}, "remote \"AdsSettings\"");
}

std::string RemoteConfiguration::ToJson() const { return platform::ToJson(*this); }

}  // namespace game::monetization
