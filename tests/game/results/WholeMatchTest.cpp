// Whole seeded matches played through the event system: the versus intro, dressing, the
// submit, the opponent's wait, the parade and the result; and a loss resumed for a video.
#include <gtest/gtest.h>

#include "ResultsFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/core/DressUpManager.h"
#include "game/core/MultiDescriptionPanel.h"
#include "game/core/StoredKeys.h"

namespace game::testing {
namespace {

using D = myDress;

// What the hub leaves set when it opens the contest's first event.
void FromTheHub() {
    engine::Prefs::SetInt("EventCheck", 0);
    GameConstants::FreeMode = false;
}

// Extra categories that score well but decide nothing.
constexpr D kExtras[] = {D::Glove, D::Bangel, D::Bouqets, D::Bag, D::Crown};

struct MatchCase {
    const char* what;
    bool dressToWin;
    bool extras;
};

// Plays the intro as the player does and returns the score dressed before the submit.
float PlayToTheResult(ResultsFixture& f, const MatchCase& c) {
    // The strip's animation ends in the event choice, which brings the start button.
    EXPECT_EQ(GameConstants::ModeName, "");
    EXPECT_GT(f.StepUntil([&] { return f.engine.Find("startBtn") != nullptr; }, 20), 1);
    EXPECT_EQ(GameConstants::ModeName, "HeavenlyWedding_Event");
    EXPECT_EQ(MultiDescriptionPanel::EventNo, 0);
    EXPECT_EQ(engine::Prefs::GetInt("EventCheck"), 1) << "the rotation moved on";
    EXPECT_EQ(f.Interstitials("GamePlayStart"), 0);
    f.Step(2.1);  // the button grows in before it takes a press
    f.Tap("startBtn");
    EXPECT_EQ(f.Interstitials("GamePlayStart"), 1);
    f.Step(1.3);
    EXPECT_FALSE(f.engine.Find("VersesPanel"));
    EXPECT_EQ(GameConstants::SceneSeq, 0);

    f.Dress(c.dressToWin);
    if (c.extras)
        for (D slot : kExtras) f.TapItem(slot, 1);
    const float score = f.Score();
    f.Tap("submitBtn");
    f.Tap("SubmitEarlyYesBtn");
    EXPECT_TRUE(f.Shown(f.results().PanelForWait)) << "the opponent is still dressing";
    f.Step(6);
    EXPECT_FALSE(f.Shown(f.results().PanelForWait));
    return score;
}

TEST(WholeMatch, TheDressedCategoriesDecideAndTheResultHandsOver) {
    const MatchCase cases[] = {
        {"the seven categories", true, false},
        {"more points without the eyes", false, true},
    };
    float winningScore = 0;
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResultsFixture f(31, FromTheHub, {}, true);
        const float score = PlayToTheResult(f, c);
        if (c.dressToWin) winningScore = score;
        else EXPECT_GT(score, winningScore) << "the loser scored more";
        OtherChareterData& r = f.results();
        engine::GameObject* picture = (c.dressToWin ? r.YouWinningImg : r.LoseImage).Get();
        EXPECT_GT(f.StepUntil([&] { return picture->activeSelf(); }, 25), 0);
        EXPECT_EQ(GameConstants::winner, c.dressToWin);
        f.Step(5.2);
        ASSERT_TRUE(f.Shown(r.UnlockCards));
        EXPECT_EQ(f.Shown(r.InWin), c.dressToWin);
        EXPECT_EQ(f.Shown(r.InLose), !c.dressToWin);
        f.Tap("ContinueBtn");
        EXPECT_TRUE(f.Shown(f.screen().CanvasChestPanle));
        EXPECT_EQ(engine::Prefs::GetInt(keys::TotalWins), c.dressToWin ? 1 : 0);
    }
}

TEST(WholeMatch, ALossResumedForAVideoGetsFreshTimeAndASecondResultThatEnds) {
    ResultsFixture f(31, FromTheHub, {}, true);
    PlayToTheResult(f, {"lost", false, false});
    OtherChareterData& r = f.results();
    GameManager& gm = f.gameManager();
    f.StepUntil([&] { return r.InLose->activeInHierarchy(); }, 25);
    ASSERT_TRUE(f.Shown(r.InLose));

    // A video not watched to the end leaves the loss as it is.
    f.PressPaid("GetExtraTimeBtn", "withhold");
    EXPECT_TRUE(f.Shown(r.InLose));
    EXPECT_TRUE(gm.SubmitTrue);

    f.PressPaid("GetExtraTimeBtn", "grant");
    EXPECT_EQ(f.RewardedAsks("ExtraTime_Ad"), 2);
    EXPECT_FALSE(f.Shown(r.InLose));
    EXPECT_FALSE(f.Shown(r.UnlockCards));
    EXPECT_FALSE(gm.SubmitTrue);
    EXPECT_TRUE(GameConstants::isComeAfterLose);
    // Back in the wardrobe the bride wears what she had dressed, the parade's cut-off aside.
    for (D slot : {D::LongDress, D::Shoes, D::Nacklace, D::Earing, D::Lips, D::Hair})
        EXPECT_TRUE(f.LayerShown(slot)) << "slot " << Slot(slot);
    EXPECT_EQ(gm.minute * 60 + gm.second, 4 * 60 + 59);
    f.Step(2.1);  // the clock resumes a second after the reward
    EXPECT_EQ(f.Text(f.screen().Min) + ":" + f.Text(f.screen().sec), "04:58");

    // Dressed now, the second submit goes straight to a second results.
    EXPECT_FALSE(f.Shown(f.screen().SubmittingPanel)) << "the wardrobe is free again";
    // The in-play ad's splash covers the screen for its 3 s when it falls due meanwhile.
    f.StepUntil([&] { return !f.engine.Find("LoadingAdSplash"); }, 4);
    f.TapItem(D::Eye, 1);
    const std::string hair = f.wardrobe().Hair->GetComponent<engine::Image>()->sprite.name;
    f.Tap("submitBtn");
    if (f.engine.Find("SubmitEarlyYesBtn")) f.Tap("SubmitEarlyYesBtn");
    EXPECT_EQ(r.tempHairHolder.name, hair) << "reset once: the worn hair is kept for the parade";
    EXPECT_GT(f.StepUntil([&] { return r.YouWinningImg->activeSelf(); }, 25), 0);
    EXPECT_TRUE(GameConstants::winner);
    f.Step(5.2);
    EXPECT_TRUE(f.Shown(r.InWin));
    EXPECT_FALSE(f.Shown(r.InLose));
    f.Tap("ContinueBtn");
    EXPECT_TRUE(f.Shown(f.screen().CanvasChestPanle));
    EXPECT_EQ(engine::Prefs::GetInt(keys::TotalWins), 1);
}

TEST(WholeMatch, ExtraTimeJustAfterUnlockAllCallsOffTheRewardPanel) {
    ResultsFixture f(31, FromTheHub, {}, true);
    PlayToTheResult(f, {"lost", false, false});
    OtherChareterData& r = f.results();
    f.StepUntil([&] { return r.InLose->activeInHierarchy(); }, 25);
    ASSERT_TRUE(f.Shown(r.InLose));
    f.PressPaid("UnlockAllBtn", "grant");
    f.Step(0.5);
    f.PressPaid("GetExtraTimeBtn", "grant");  // inside the 2 s before the hand-over
    f.Step(3);
    EXPECT_FALSE(f.Shown(f.screen().CanvasChestPanle));
    EXPECT_FALSE(r.nextDone);
    EXPECT_FALSE(f.gameManager().SubmitTrue);
    EXPECT_GT(f.gameManager().minute, 3) << "the time bought with the video is kept";
    for (const std::string& report : f.GameReports()) EXPECT_EQ(report.find("LevelComplete"), std::string::npos);
}

}  // namespace
}  // namespace game::testing
