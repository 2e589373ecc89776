#pragma once
#include <optional>
#include <string_view>

namespace game {

inline constexpr std::string_view kCommonTag = "Common";
inline constexpr std::string_view kHotTag = "Hot";
inline constexpr std::string_view kPremiumTag = "Primium";

struct TierRange {
    int min;           // included
    int maxExclusive;  // never drawn
};

// The point range of a tier tag, read from GameConstants; any other tag has none.
std::optional<TierRange> TierRangeOf(std::string_view tag);

// Points for one item this match: a draw from the tag's range, or `current` for a tag
// that is none of the three tiers.
int DrawTierPoints(std::string_view tag, int current);

}  // namespace game
