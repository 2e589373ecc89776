/*
 * Maps a tier tag to its half-open point range and draws an item's points from that range with the
 * engine's random source.
 */
#include "game/core/ItemTier.h"

#include "engine/Engine.h"
#include "game/core/GameConstants.h"

namespace game {

std::optional<TierRange> TierRangeOf(std::string_view tag) {
    if (tag == kCommonTag) return TierRange{GameConstants::CommonMinValue, GameConstants::CommonMaxValue};
    if (tag == kHotTag) return TierRange{GameConstants::HotMinValue, GameConstants::HotMaxValue};
    if (tag == kPremiumTag) return TierRange{GameConstants::PremiumMinValue, GameConstants::PremiumMaxValue};
    return std::nullopt;
}

int DrawTierPoints(std::string_view tag, int current) {
    auto range = TierRangeOf(tag);
    // An untiered tag keeps the points it came with and uses up no random draw.
    if (!range) return current;
    return engine::Engine::Current().random().Range(range->min, range->maxExclusive);
}

}  // namespace game
