#pragma once

namespace game::monetization {

// Log tags of the services, printed by member name.
enum class Tag {
    SDK = 0,
    Admob = 1,
    Applovin = 2,
    UMP = 3,
    Firebase = 4,
    Adjust = 5,
    Appmetrica = 6,
    GameAnalytics = 7,
    CustomEvent = 8,
    InAppReview = 10,
    Dispatcher = 11,
    AppCycle = 12,
    ATT = 13,
};

const char* TagName(Tag tag);

}  // namespace game::monetization
