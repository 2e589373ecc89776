#include "game/frontend/XpLevelRule.h"

#include "engine/Random.h"
#include "engine/prefs/PreferenceStore.h"

namespace game {

int XpLevelRule::XpFor(Panel panel, int level, engine::Random& random) {
    if (level == 1) return panel == Panel::ContestResult ? 130 : 100;
    if (level >= 2 && level <= 4) return 75;
    return random.Range(50, 100);  // 50..99
}

XpLevelRule::Grant XpLevelRule::Apply(int xp) {
    Grant g;
    g.xp = xp;
    g.completedLevel = engine::Prefs::GetInt("XplevelNo");
    int amount = engine::Prefs::GetInt("XpAmount") + xp;
    g.level = g.completedLevel;
    if (amount >= 100) {
        amount -= 100;
        g.isLevelUp = true;
        g.level = g.completedLevel + 1;
        engine::Prefs::SetInt("XplevelNo", g.level);
    }
    g.xpAmount = amount;
    engine::Prefs::SetInt("XpAmount", amount);
    return g;
}

std::string XpLevelRule::LevelUpText(int completedLevel) {
    return "Congratulations you have completed level: " + std::to_string(completedLevel);
}

}  // namespace game
