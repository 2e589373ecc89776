/*
 * Checks the level selection scenes: the opening slide, level locks, paging, the coin and score
 * labels, the layout choice and the way into a level and back. Open loads a scene, runs one frame
 * so that its start code has run, and keeps the SelectionScene for direct calls. Preferences that
 * decide what a scene shows are stored before it loads, while GameConstants carries the choice
 * made on to the next scene. Slides take time, so tests step past them before they compare
 * positions.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/frontend/SelectionScene.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

class Selection : public FrontFixture {
protected:
    void Open(std::string_view scene) {
        Load(scene);
        Frames(1);
        screen = engine().FindObjectOfType<SelectionScene>();
    }
    float X(std::string_view name) { return Find(name)->localPosition().x; }
    bool Shown(std::string_view name) { return engine().Find(name) != nullptr; }
    // Points into the scene loaded last, so it has to be fetched again after each load, as Open
    // does.
    SelectionScene* screen = nullptr;
};

TEST_F(Selection, StartSlidesTheListInThenEnablesItsScrollView) {
    Open("MainSelectionOrlen");
    EXPECT_EQ(GameConstants::RightCounter, 1);
    EXPECT_EQ(GameConstants::LeftCounter, 3);
    auto* scroll = Find("LevelsView")->GetComponent<engine::ScrollRect>();
    // The two steps bracket the end of the slide: at about 0.95 s the scroll view is still off, at
    // about 1.05 s it is on and the content has reached its place.
    Step(0.95);
    EXPECT_FALSE(scroll->enabled());
    Step(0.1);
    EXPECT_TRUE(scroll->enabled());
    EXPECT_NEAR(Find("Content")->localPosition().x, 3.5022f, 1e-3);
    EXPECT_NEAR(Find("Content")->localPosition().y, -1690.276f, 1e-2);
}

TEST_F(Selection, OnlyAStoredOneOpensALevel) {
    // Only exactly 1 opens a level: both 0 and 2 leave the button disabled. Level 1 has nothing
    // stored here and is open all the same.
    engine::Prefs::SetInt("ChallengeLevel2", 0);
    engine::Prefs::SetInt("ChallengeLevel3", 1);
    engine::Prefs::SetInt("ChallengeLevel4", 2);
    Open("SelectionMultiEvents");
    auto enabled = [&](const char* name) { return Find(name)->GetComponent<engine::Button>()->enabled(); };
    EXPECT_TRUE(enabled("ChallengeLevel1Btn"));
    EXPECT_FALSE(enabled("ChallengeLevel2Btn"));
    EXPECT_TRUE(enabled("ChallengeLevel3Btn"));
    EXPECT_FALSE(Shown("ChallengeLevel3Lock"));
    EXPECT_FALSE(enabled("ChallengeLevel4Btn"));
}

TEST_F(Selection, FreeModeShowsTheCongratulationOnceAndTheCoinsEachFrame) {
    engine::Prefs::SetInt("PopUpTrue", 1);
    engine::Prefs::SetInt("TotalCoins", 7);
    Open("SelectionFreeMode");
    EXPECT_TRUE(Shown("congoUnlockPanel"));
    // Showing the panel also clears the flag, so the next visit will not show it again.
    EXPECT_EQ(Int("PopUpTrue"), 0);
    Frames(1);
    // A single digit is padded to two places, so 7 reads "07", while longer numbers stay as they
    // are.
    EXPECT_EQ(TextOf("CoinsAre"), "07");
    engine::Prefs::SetInt("TotalCoins", 1234);
    Frames(1);
    EXPECT_EQ(TextOf("CoinsAre"), "1234");
}

TEST_F(Selection, PagingMovesTwiceRightAndNeverLeftOfTheFirstPage) {
    Open("MainSelectionOrlen");
    // The start positions are read only after the opening slide is over, otherwise the later
    // differences would include part of it.
    Step(1.1);
    float start1 = X("Content1"), start2 = X("Content2");
    engine::Log::StartCapture();
    screen->LeftClick();  // first page: sound and log only
    EXPECT_TRUE(engine::Log::Contains("  Left click  "));
    Step(0.2);
    EXPECT_FLOAT_EQ(X("Content1"), start1);
    // Three clicks but only two moves: each page is 550 wide, so the strip ends 1100 away and the
    // third click changes nothing. Content2 moves the opposite way by the same amount.
    for (int i = 0; i < 3; ++i) {
        screen->RightClick();
        Step(0.2);
    }
    EXPECT_NEAR(X("Content1"), start1 - 1100, 1e-3);
    EXPECT_NEAR(X("Content2"), start2 + 1100, 1e-3);
    EXPECT_TRUE(engine::Log::Contains("Current Content 2 Position is  =  "));
    screen->LeftClick();
    Frames(3);
    // The strip begins 1100 left of its start. If the first move has covered 100 when this click
    // comes, the new one runs from -1000 to -450. The strip therefore ends between one page away
    // and the start, not exactly on a page.
    screen->LeftClick();  // mid-move: from where the strip stands
    Step(0.2);
    EXPECT_LT(X("Content1"), start1);
    EXPECT_GT(X("Content1"), start1 - 550);
}

TEST_F(Selection, LevelLoadsItsStylingAndHubLeadsBack) {
    Open("SelectionFreeMode");
    Step(1.1);
    Tap("FreeLevel1Btn");
    // The level number, popup flag and target scene are already set before the next frame, in
    // which the scene changes.
    EXPECT_EQ(GameConstants::EventNo, 1);
    EXPECT_TRUE(GameConstants::PopOnHandler);
    EXPECT_EQ(GameConstants::ScenetoLoad, "Starvane");
    Frames(1);
    EXPECT_EQ(Scene(), "Starvane");
    Open("SelectionFreeMode");
    Tap("HubBtn");
    Frames(1);
    EXPECT_EQ(Scene(), "EventSelection");
}

struct AbCase {
    int scenario;  // -1: absent
    bool ab;
};

class AbLayout : public Selection, public ::testing::WithParamInterface<AbCase> {};

TEST_P(AbLayout, OnlyScenarioOnePicksTheOtherLayout) {
    // A negative scenario stores nothing, which tests the missing key apart from a stored 0.
    if (GetParam().scenario >= 0) engine::Prefs::SetInt("GameScenario", GetParam().scenario);
    Open("MainSelectionOrlen");
    EXPECT_EQ(Shown("AbTestLayout"), GetParam().ab);
    EXPECT_EQ(Shown("DefaultLayout"), !GetParam().ab);
}

INSTANTIATE_TEST_SUITE_P(Table, AbLayout,
                         ::testing::Values(AbCase{-1, false}, AbCase{0, false}, AbCase{1, true}, AbCase{2, false}));

struct ScoreCase {
    int levels, stored, old;
    int shown;
};

class Scoring : public Selection, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(Scoring, AnOlderHigherScoreStandsOnlyAfterTheFirstLevel) {
    engine::Prefs::SetInt("LevelPlayed", GetParam().levels);
    engine::Prefs::SetInt("TotalFreeModeRatings", GetParam().stored);
    Load("SelectionFreeMode");
    // Set between the load and the first frame, because that frame writes the label. Open would
    // run the frame too early, so Load is called directly.
    engine().FindObjectOfType<ScoringScene>()->oldscore = GetParam().old;
    Frames(1);
    EXPECT_EQ(TextOf("FreeModeScore"), std::to_string(GetParam().shown));
}

// With 3 stored and 5 as the old score, the old one shows only once "LevelPlayed" is 2; at 0 and 1
// the label shows 3. A stored 8 is higher than the old score and shows in all three cases.
INSTANTIATE_TEST_SUITE_P(Table, Scoring,
                         ::testing::Values(ScoreCase{0, 3, 5, 3}, ScoreCase{1, 3, 5, 3}, ScoreCase{2, 3, 5, 5},
                                           ScoreCase{2, 8, 5, 8}, ScoreCase{0, 8, 5, 8}, ScoreCase{1, 8, 5, 8}));

}  // namespace
}  // namespace game::testing
