// Actions a player can press faster than they end: each runs once however fast taps come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/ANROperation.h"
#include "game/core/TowSidedBg.h"
#include "tests/game/core/MatchFixture.h"

namespace game::testing {
namespace {

// No time passes between the taps, so all three land before the scene changes; the half second
// afterwards lets the single load happen.
TEST(OnceOnly, QuickTapsOnTheLeaveButtonReportAndLoadOnce) {
    MatchFixture f;
    f.Tap("Homebtn");
    for (int i = 0; i < 3; ++i) f.Tap("ExitLeaveBtn");
    f.Step(0.5);
    EXPECT_EQ(f.GameReports(), std::vector<std::string>{f.Report("LevelQuit")});
    EXPECT_EQ(f.engine.scenes().activeSceneName(), "EventSelection");
}

// The panel is switched on directly, which saves playing the clock down. Without a step between
// them, both taps meet the same open panel.
TEST(OnceOnly, TwoTapsOnTheFailedPanelsLeaveReportOnce) {
    MatchFixture f;
    f.gameManager().FailedPanelOfMulti->SetActive(true);
    f.Tap("FailedLeaveBtn");
    f.Tap("FailedLeaveBtn");
    EXPECT_EQ(f.GameReports(), std::vector<std::string>{f.Report("LevelFailed")});
}

// Ten seconds bring the intro to its start button, and three more let the versus panel close.
// Checking that it is gone shows that the extra taps did not block the closing.
TEST(OnceOnly, TheVersusStartButtonAsksForOneMatchStartAd) {
    MatchFixture f(7, {}, {}, /*playIntro=*/true);
    f.Step(10);
    for (int i = 0; i < 3; ++i) f.Tap("startBtn");
    f.Step(3);
    EXPECT_EQ(f.Interstitials("GamePlayStart"), 1);
    EXPECT_EQ(f.engine.FindObjectOfType<VersesPanel>(), nullptr);  // the intro did close
}

// The search includes inactive objects, so a switched-off duplicate left by one of the four
// revisits would be counted too.
TEST(OnceOnly, TheWatchdogKeepsOneSurvivorAcrossVisits) {
    MatchFixture f;
    for (int visit = 0; visit < 4; ++visit) f.Revisit();
    EXPECT_EQ(f.engine.FindObjectsOfType<ANROperation>(true).size(), 1u);
    int calls = 0;
    for (const auto& call : f.device.javaCalls) calls += call.className == "ANRSucker";
    EXPECT_EQ(calls, 0);  // the first visit's two calls came before this test's device
}

// The search changes the opponent several times, so a backdrop filled too early would keep an
// older name or face. Twelve seeds vary the draws.
TEST(VersusBackdrop, NamesTheOpponentTheSearchDrewLast) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        MatchFixture f(seed, {}, {}, /*playIntro=*/true);
        f.Step(6);
        auto* backdrop = f.engine.FindObjectOfType<TowSidedBg>(true);
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(backdrop->OpenentID->text, f.screen().Id->text);
        EXPECT_EQ(backdrop->OponentFace->sprite.name, f.screen().Icon->sprite.name);
    }
}

}  // namespace
}  // namespace game::testing
