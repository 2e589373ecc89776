// The versus intro as the contest scene plays it: the player's side, the daily-reward flag
// and the two bars filled after the opponent search.
#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MultiDescriptionPanel.h"
#include "tests/game/core/ContestFixture.h"

namespace game::testing {
namespace {

TEST(VersusIntro, ShowsThePlayerRaisesTheDailyRewardFlagAndFillsBothBars) {
    for (uint64_t seed : {3u, 7u, 19u}) {
        SCOPED_TRACE(seed);
        ContestFixture f(
            seed,
            [] {
                engine::Prefs::SetString("MyId", "Mira");
                engine::Prefs::SetInt("isDailyRewardAvelable", 0);
            },
            /*playIntro=*/true);
        auto* panel = f.engine.FindObjectOfType<MultiDescriptionPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->PlayerName->text, "Mira");
        EXPECT_EQ(engine::Prefs::GetInt("isDailyRewardAvelable"), 1);
        EXPECT_EQ(panel->MyBar->fillAmount(), 0);
        // The entrance, the search (8 steps a tenth of a second apart) and the bars' second.
        f.Step(6);
        // "MultiLevelPlayed" is never written: the player's bar ends at 0.05, the opponent's a
        // little ahead of it.
        EXPECT_FLOAT_EQ(panel->MyBar->fillAmount(), 0.05f);
        EXPECT_GE(panel->OtherBar->fillAmount(), 0.1f);
        EXPECT_LE(panel->OtherBar->fillAmount(), 0.2f);
        EXPECT_FLOAT_EQ(panel->OtherBar->fillAmount(), panel->OtherVlue);
    }
}

TEST(VersusIntro, AnEarlierFlagIsLeftAsItIs) {
    ContestFixture f(7, [] { engine::Prefs::SetInt("isDailyRewardAvelable", 2); }, /*playIntro=*/true);
    EXPECT_EQ(engine::Prefs::GetInt("isDailyRewardAvelable"), 2);
}

}  // namespace
}  // namespace game::testing
