#pragma once
#include <array>
#include <string_view>

#include "game/core/myDress.h"

namespace game {

// The four contest events in rotation order: the unlock-key suffix and the main dress slot.
struct ContestEvent {
    std::string_view ModeName;
    myDress mainSlot;
};

inline constexpr std::array<ContestEvent, 4> kContestEvents{{
    {"HeavenlyWedding_Event", myDress::LongDress},
    {"DestinationElegance_Event", myDress::Frock},
    {"CulturalElegance_Event", myDress::ShortFrock},
    {"MajesticEntries_Event", myDress::Suit},  // worn with the skirt
}};

constexpr bool IsContestEvent(int n) { return n >= 0 && n < int(kContestEvents.size()); }

}  // namespace game
