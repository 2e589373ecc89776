#pragma once
#include <numeric>
#include <string>
#include <vector>

#include "game/core/myDress.h"

namespace game {

// The match's points per wardrobe slot; the player's score is the sum of lastPoints.
struct Points {
    std::vector<float> lastPoints = std::vector<float>(kSlotCount, 0.0f);
    std::vector<std::string> lasttag = std::vector<std::string>(kSlotCount);
    std::vector<bool> Checks = std::vector<bool>(kSlotCount, false);
    std::vector<float> OponentlastPoints = std::vector<float>(kSlotCount, 0.0f);
    std::vector<std::string> Oponentlasttag = std::vector<std::string>(kSlotCount);
    std::vector<bool> OponentChecks = std::vector<bool>(kSlotCount, false);
    std::vector<bool> isCommonSelected = std::vector<bool>(kSlotCount, false);

    float Total() const { return std::accumulate(lastPoints.begin(), lastPoints.end(), 0.0f); }
};

}  // namespace game
