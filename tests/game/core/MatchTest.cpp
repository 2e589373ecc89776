#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MatchFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/MultiDescriptionPanel.h"
#include "game/core/OtherChareterData.h"

namespace game::testing {
namespace {

using D = myDress;

struct EventCase {
    int event;
    int sceneSeq;
    std::vector<int> shown;  // main dress buttons left in the category bar
};

// The player's road through one seeded match: the intro and its opponent search, the
// versus close, dressing, an early submit, the wait and the hand-off to the results.
TEST(ScriptedMatch, FromTheVersusIntroToTheResults) {
    MatchFixture f(11, {}, {}, true);
    GameManager& gm = f.gameManager();
    f.Step(12);
    EXPECT_EQ(gm.iconchangcounter, 8);
    EXPECT_TRUE(gm.isCharDiff);
    EXPECT_EQ(GameConstants::ModeName, "HeavenlyWedding_Event");  // the first event after installing
    EXPECT_FALSE(gm.TempOponentName.empty());
    EXPECT_EQ(f.Text(f.screen().OponentNameOnTimesUpPanel), gm.TempOponentName);
    f.Tap("startBtn");
    EXPECT_EQ(f.Interstitials("GamePlayStart"), 1);
    f.Step(1.3);
    EXPECT_EQ(GameConstants::SceneSeq, 0);
    f.Step(1);
    EXPECT_EQ(f.Text(f.screen().Min) + ":" + f.Text(f.screen().sec), "01:58");
    f.TapItem(D::LongDress, 1);
    f.Tap("submitBtn");
    f.Tap("SubmitEarlyYesBtn");
    EXPECT_EQ(f.Interstitials("JudgeScene_Ad"), 1);
    EXPECT_TRUE(f.Shown(gm.otherChareterData->PanelForWait));
    f.Step(6);
    EXPECT_FALSE(gm.GamePlay);
    EXPECT_FALSE(f.Shown(gm.otherChareterData->PanelForWait));
    f.Step(33);
    EXPECT_EQ(f.Interstitials("30Sec_InGameAd"), 1);  // the in-play timer runs on past the submit
}

TEST(MatchSetUp, EachContestEventSetsItsMainDressAndButtons) {
    const EventCase cases[] = {{0, 0, {0}}, {1, 1, {1}}, {2, 19, {19}}, {3, 2, {2, 3}}};
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.event);
        MatchFixture f(7, [&] { GameConstants::UpDateEventNo = c.event; });
        EXPECT_EQ(GameConstants::SceneSeq, c.sceneSeq);
        EXPECT_EQ(MultiDescriptionPanel::EventNo, c.event);
        std::vector<int> shown;
        for (int slot : {0, 1, 2, 3, 19})
            if (f.Grid(myDress(slot)).MainGridGlowBtn->activeSelf()) shown.push_back(slot);
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(f.Shown(f.Grid(myDress(c.sceneSeq)).SubScroller));  // the main dress is open first
    }
}

TEST(MatchSetUp, TheSceneStartResetsTheMatchAndTheKeyCount) {
    MatchFixture f(7, [] {
        engine::Prefs::SetInt("KeyCounts", 3);
        GameConstants::SubmitIsTrue = true;
        GameConstants::isLockedClicked = true;
    });
    EXPECT_EQ(engine::Prefs::GetInt("KeyCounts"), 0);
    EXPECT_FALSE(GameConstants::SubmitIsTrue);
    EXPECT_FALSE(GameConstants::isLockedClicked);
    EXPECT_EQ(f.Requests("ShowBanner", ""), 1);
}

TEST(OpponentSearch, ShufflesEightTimesATenthOfASecondApart) {
    MatchFixture f;
    GameManager& gm = f.gameManager();
    gm.iconchangcounter = 0;  // as the description panel leaves it
    gm.GetCallIconCouroutin();
    std::vector<int> counts;
    for (int i = 0; i < 9; ++i) {
        f.Step(0.1);
        counts.push_back(gm.iconchangcounter);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8}));
    EXPECT_TRUE(gm.isCharDiff);
    EXPECT_TRUE(gm.IsInvoking("ShowLeveItBtn"));
    f.Step(2.5);
    EXPECT_EQ(f.screen().LeaveItBtn->localScale().x, 1);
}

TEST(MatchSides, SwitchingSidesKeepsTheFlagsInStep) {
    MatchFixture f;
    GameManager& gm = f.gameManager();
    gm.FirstTimeSpawnMakeUp();
    EXPECT_TRUE(gm.Makeupcheck);
    EXPECT_FALSE(gm.DressGridCheck);
    gm.OkaybtnOfFailed();  // reopens the side that was open
    EXPECT_TRUE(gm.Makeupcheck);
    f.Step(1.2);
    EXPECT_TRUE(f.Shown(f.screen().CanvasMakeUpMainCanvse));
    gm.FirstTimeSpawnDressUp();
    EXPECT_FALSE(gm.Makeupcheck);
    EXPECT_TRUE(gm.DressGridCheck);
}

// The submit button with time left and the opponent still dressing.
class Submitting : public ::testing::Test {
protected:
    MatchFixture f;
    GameManager& gm = f.gameManager();
    void Submit() {
        f.Tap("submitBtn");
        f.Step(0.1);
    }
    void Dress() { f.TapItem(D::LongDress, 1); }
};

TEST_F(Submitting, NotDressedShowsTheUndressedPanelAndItsOkGoesBackToDressing) {
    f.TapItem(D::Suit, 1);  // a suit alone does not dress her while time is left
    Submit();
    EXPECT_TRUE(f.Shown(gm.UndressedPanel));
    EXPECT_FALSE(gm.SubmitTrue);
    f.Tap("UndressedOkBtn");
    f.Step(1.2);
    EXPECT_FALSE(f.Shown(gm.UndressedPanel));
    EXPECT_TRUE(f.Shown(f.screen().CanvasDressUpMainCanvse));
}

TEST_F(Submitting, DressedAsksFirstAndGoingBackResumesTheMatch) {
    Dress();
    Submit();
    EXPECT_TRUE(f.Shown(f.screen().WantToSubmitPanelBeforeTime));
    EXPECT_FALSE(gm.Undressed);
    EXPECT_EQ(f.Interstitials("JudgeScene_Ad"), 0);
    f.Tap("SubmitEarlyNoBtn");
    EXPECT_FALSE(f.Shown(f.screen().WantToSubmitPanelBeforeTime));
    EXPECT_TRUE(GameConstants::hastoshowAd);
    EXPECT_FALSE(gm.SubmitTrue);
}

TEST_F(Submitting, ConfirmingWaitsThreeToFiveSecondsForTheOpponent) {
    Dress();
    Submit();
    f.Tap("SubmitEarlyYesBtn");
    EXPECT_EQ(f.Interstitials("JudgeScene_Ad"), 1);
    EXPECT_FALSE(GameConstants::hastoshowAd);  // the policy's StopTime
    EXPECT_TRUE(gm.SubmitTrue && GameConstants::SubmitIsTrue);
    EXPECT_GE(gm.oppotime, 3);
    EXPECT_LE(gm.oppotime, 5);
    EXPECT_FALSE(f.Shown(f.screen().ScreenTimer));
    EXPECT_TRUE(gm.GamePlay);
    f.Step(6.5);
    EXPECT_TRUE(gm.Othercheck);
    EXPECT_FALSE(gm.GamePlay);  // handed to the results
}

TEST(SubmittingWait, TheCutGoesOverTheWholeRangeAndSparesAShortClock) {
    std::set<int> cuts;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        MatchFixture f(seed);
        f.TapItem(D::Frock, 1);
        f.gameManager().SubmitPanelActive();
        cuts.insert(f.gameManager().oppotime);
    }
    EXPECT_EQ(cuts, (std::set<int>{3, 4, 5}));
    MatchFixture f;
    f.gameManager().oppotime = 6;
    f.gameManager().SubmitPanelActive();
    EXPECT_EQ(f.gameManager().oppotime, 6);
}

TEST_F(Submitting, AtOneMinuteTimeIsStillLeft) {
    Dress();
    gm.minute = 1;
    gm.second = 0;
    Submit();
    EXPECT_TRUE(f.Shown(f.screen().WantToSubmitPanelBeforeTime));
    EXPECT_FALSE(gm.SubmitTrue);
}

TEST_F(Submitting, AfterTheTimeASuitAlonePasses) {
    f.TapItem(D::Suit, 1);
    f.RestartClock(0, 0);
    f.Step(2.5);
    ASSERT_TRUE(f.Shown(f.screen().TimesUpPanel));
    gm.SubmitPanelActive();
    EXPECT_FALSE(gm.Undressed);
    EXPECT_FALSE(gm.GamePlay);
}

TEST_F(Submitting, AfterTheTimeUndressedEitherFailsOrFreesTheSubmitAgain) {
    // Not dressed before: the failed pop-up of the lost match.
    f.RestartClock(0, 0);
    f.Step(2.5);
    gm.TimesUpPanelShow = true;  // the time's-up panel says so when it opens
    gm.SubmitPanelActive();
    EXPECT_TRUE(f.Shown(f.screen().FailedPopUpAfterTime));
    EXPECT_FALSE(f.Shown(f.screen().SubmittingPanel));

    // Dressed once, undressed since: the undressed panel, and the match is not submitted.
    MatchFixture g;
    GameManager& other = g.gameManager();
    other.Undressed = false;
    other.minute = 0;
    other.second = 0;
    other.SubmitPanelActive();
    EXPECT_TRUE(g.Shown(other.UndressedPanel));
    EXPECT_FALSE(other.SubmitTrue);
    EXPECT_FALSE(GameConstants::SubmitIsTrue);
    other.ChakingTimesFunctionality();
    EXPECT_TRUE(g.Shown(g.screen().TimesUpPanel));  // the time's-up path is not silenced
}

TEST(MatchExits, LeavingReportsTheQuitAndGoesToTheHubWithoutAnExitAd) {
    MatchFixture f;
    f.Tap("Homebtn");
    EXPECT_TRUE(f.Shown(f.gameManager().ExitPanelBackBtn));
    EXPECT_EQ(f.Requests("ShowMRec", ""), 1);
    f.Tap("ExitLeaveBtn");
    EXPECT_EQ(f.GameReports(), std::vector<std::string>{f.Report("LevelQuit")});
    EXPECT_EQ(GameConstants::CardScene, 1);
    EXPECT_EQ(f.Interstitials("ExitGamePlay_Ad"), 0);
    EXPECT_EQ(f.engine.scenes().activeSceneName(), "Multi-Starvane Events");
    f.Step(0.5);
    EXPECT_EQ(f.engine.scenes().activeSceneName(), "EventSelection");
    EXPECT_EQ(f.GameReports().size(), 1u);
}

TEST(MatchExits, StayingClosesTheQuestionAndItsRectangle) {
    MatchFixture f;
    f.Tap("Homebtn");
    f.Tap("ExitStayBtn");
    EXPECT_FALSE(f.Shown(f.gameManager().ExitPanelBackBtn));
    EXPECT_FALSE(monetization::AdsManager::MRecStatus());
    EXPECT_TRUE(f.GameReports().empty());
}

TEST(MatchExits, LeavingALostMatchReportsTheFailureAndGoesThroughTheLoader) {
    MatchFixture f;
    f.RestartClock(0, 0);
    f.Step(2.5);
    f.gameManager().FailedPanelOfMulti->SetActive(true);  // the time's-up countdown ends here
    f.Tap("FailedLeaveBtn");
    EXPECT_EQ(f.GameReports(), std::vector<std::string>{f.Report("LevelFailed")});
    std::vector<std::string> scenes;
    f.engine.scenes().sceneLoaded.push_back([&](const std::string& name) { scenes.push_back(name); });
    f.Step(0.5);
    EXPECT_EQ(GameConstants::ScenetoLoad, "EventSelection");
    EXPECT_EQ(scenes, (std::vector<std::string>{"Loading2", "EventSelection"}));
}

TEST(MatchExits, QuittingTheApplicationReportsTheQuit) {
    MatchFixture f;
    f.engine.ApplicationQuit();
    EXPECT_EQ(f.GameReports(), std::vector<std::string>{f.Report("LevelQuit")});
}

}  // namespace
}  // namespace game::testing
