#pragma once
#include <string>

namespace engine {
class Random;
}

namespace game {

// Experience toward the next level ("XpAmount", 100 a level) and the level ("XplevelNo").
struct XpLevelRule {
    enum class Panel { ContestResult, SingleModeGift };

    struct Grant {
        int xp = 0;
        int completedLevel = 0;  // the level before the grant
        bool isLevelUp = false;
        int xpAmount = 0;        // stored after the grant
        int level = 0;           // stored after the grant
    };

    // The experience a grant gives at level `level`.
    static int XpFor(Panel panel, int level, engine::Random& random);
    // Adds `xp` to the stored values; at most one level per grant.
    static Grant Apply(int xp);
    static std::string LevelUpText(int completedLevel);
};

}  // namespace game
