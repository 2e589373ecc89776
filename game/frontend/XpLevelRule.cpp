/*
 * Sizes an experience grant and applies it to the preference store: XpFor picks the amount, Apply
 * adds it and reports the levels before and after, and LevelUpText words the message.
 */
#include "game/frontend/XpLevelRule.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/StoredCounters.h"

namespace game {

namespace {
// Every grant leaves it in 0..99: anything else read back is damage, taken as 0.
int StoredXpAmount() {
    const int amount = engine::Prefs::GetInt("XpAmount");
    if (amount >= 0 && amount <= 99) return amount;
    engine::Log::Error("The stored 'XpAmount' is {}, outside 0 to 99; it is taken as 0", amount);
    return 0;
}
}  // namespace

int XpLevelRule::XpFor(Panel panel, int level, engine::Random& random) {
    // Either amount reaches 100 alone, so a grant at level 1 completes the level whatever was
    // stored.
    if (level == 1) return panel == Panel::ContestResult ? 130 : 100;
    if (level >= 2 && level <= 4) return 75;
    return random.Range(50, 100);  // 50..99
}

XpLevelRule::Grant XpLevelRule::Apply(int xp) {
    Grant g;
    g.xp = xp;
    g.completedLevel = ReadStoredCount("XplevelNo");
    int amount = SaturatingAdd(StoredXpAmount(), xp);
    g.level = g.completedLevel;
    // A stored 60 plus 75 makes 135: one level up, with 35 carried over. Exactly 100 also levels
    // up and leaves 0.
    if (amount >= 100) {
        amount -= 100;
        g.isLevelUp = true;
        g.level = SaturatingAdd(g.completedLevel, 1);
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
