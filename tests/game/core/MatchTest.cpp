/*
 * Plays contest matches in a simulated scene and checks each stage, from set-up to the ways out.
 * The tests tap named objects and step simulated time, then compare GameManager fields, panel
 * visibility, and the ad requests and reports the services recorded. The scripted match runs a
 * table of events through one shared ending routine, while the later tests isolate a single stage
 * by setting fields such as the clock or the opponent's time by hand. GameConstants is static
 * state shared by all of them, so values a scene must find at its start are written in the
 * callback that runs before the load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MatchFixture.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/MultiDescriptionPanel.h"
#include "game/core/OtherChareterData.h"

namespace game::testing {
namespace {

using D = myDress;

// How a scripted match ends, and what each ending reports.
enum class Ending { SubmitEarly, Leave, LoseAndLeave, QuitApplication };

// The event number goes into the "EventCheck" preference and the intro must turn it into modeName.
// sceneSeq is the myDress number of the grid that is open first, and shown must be in ascending
// order because it is compared with a sorted list.
struct ScriptCase {
    int event;
    const char* modeName;
    int sceneSeq;
    std::vector<int> shown;  // main dress buttons left in the category bar
    std::vector<D> outfit;   // what the player wears before the ending
    Ending ending;
    std::vector<std::string> reports;  // the level states that reach the services
    std::vector<std::string> scenes;   // the scenes loaded after the ending
};

// Expects a running match with the outfit already on. The checks sit here and not in the caller
// because states such as the waiting panel are gone when the ending is over. A failed ASSERT
// leaves only this function, so the caller still compares reports and scenes.
void PlayEnding(MatchFixture& f, Ending ending) {
    GameManager& gm = f.gameManager();
    switch (ending) {
        case Ending::SubmitEarly:
            f.Tap("submitBtn");
            f.Tap("SubmitEarlyYesBtn");
            EXPECT_EQ(f.Interstitials("JudgeScene_Ad"), 1);
            EXPECT_TRUE(f.Shown(gm.otherChareterData->PanelForWait));
            // The opponent's wait is cut to between three and five seconds on confirming, so six
            // seconds outlast the longest one.
            f.Step(6);
            EXPECT_FALSE(gm.GamePlay);  // handed to the results
            EXPECT_FALSE(f.Shown(gm.otherChareterData->PanelForWait));
            break;
        case Ending::Leave:
            f.Tap("Homebtn");
            f.Tap("ExitLeaveBtn");
            EXPECT_EQ(GameConstants::CardScene, 1);
            f.Step(0.5);
            break;
        // The caller last read 01:58, which is 118 seconds, so 122 empties the clock with a margin
        // and the other 11 outlast the panel's count.
        case Ending::LoseAndLeave:
            // The clock runs out, the time's-up panel counts its ten seconds, the failed panel.
            f.Step(122 + 11);
            ASSERT_TRUE(f.Shown(gm.FailedPanelOfMulti));
            f.Tap("FailedLeaveBtn");
            f.Step(0.5);
            EXPECT_EQ(GameConstants::ScenetoLoad, "EventSelection");
            break;
        case Ending::QuitApplication:
            f.engine.ApplicationQuit();
            break;
    }
}

// One seeded match per contest event, played as the player does from the versus intro:
// the opponent search, the versus close, the event's main dress, dressing and an ending.
TEST(ScriptedMatch, EachContestEventFromTheIntroToItsEnding) {
    // The last row is the case with two main dresses: buttons 2 and 3 both stay, and SceneSeq
    // holds the first of them. An early submit expects neither a report nor a scene load within
    // the time played.
    const ScriptCase cases[] = {
        {0, "HeavenlyWedding_Event", 0, {0}, {D::LongDress}, Ending::SubmitEarly, {}, {}},
        {1, "DestinationElegance_Event", 1, {1}, {D::Frock}, Ending::Leave, {"LevelQuit"}, {"EventSelection"}},
        {2, "CulturalElegance_Event", 19, {19}, {D::ShortFrock}, Ending::LoseAndLeave, {"LevelFailed"},
         {"Loading2", "EventSelection"}},
        {3, "MajesticEntries_Event", 2, {2, 3}, {D::Suit, D::Skirt}, Ending::QuitApplication, {"LevelQuit"}, {}},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.modeName);
        // The callback stores the event before the scene loads, so the intro finds it. Seeds 11 to
        // 14 give each row its own random sequence.
        MatchFixture f(11 + uint64_t(c.event), [&] { engine::Prefs::SetInt("EventCheck", c.event); }, {}, true);
        GameManager& gm = f.gameManager();
        f.Step(12);
        EXPECT_EQ(gm.iconchangcounter, 8);
        EXPECT_TRUE(gm.isCharDiff);
        EXPECT_EQ(GameConstants::ModeName, c.modeName);
        EXPECT_FALSE(gm.TempOponentName.empty());
        EXPECT_EQ(f.Text(f.screen().OponentNameOnTimesUpPanel), gm.TempOponentName);
        f.Tap("startBtn");
        EXPECT_EQ(f.Interstitials("GamePlayStart"), 1);
        f.Step(1.3);
        EXPECT_EQ(GameConstants::SceneSeq, c.sceneSeq);
        EXPECT_EQ(MultiDescriptionPanel::EventNo, c.event);
        std::vector<int> shown;
        // These five slots are the main dresses of the four events together. activeSelf asks about
        // the button alone, so a hidden parent does not change the answer.
        for (int slot : {0, 1, 2, 3, 19})
            if (f.Grid(myDress(slot)).MainGridGlowBtn->activeSelf()) shown.push_back(slot);
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(f.Shown(f.Grid(myDress(c.sceneSeq)).SubScroller));  // the main dress is open first
        f.Step(1);
        EXPECT_EQ(f.Text(f.screen().Min) + ":" + f.Text(f.screen().sec), "01:58");
        // The locks are named once their grid opens, after the intro chose the event.
        f.OpenCategory(D::LongDress);
        f.Step(0.1);
        EXPECT_TRUE(f.engine.Find(std::string("longdress_09") + c.modeName));
        for (D slot : c.outfit) f.TapItem(slot, 1);

        std::vector<std::string> scenes;
        // Attached only now, so the list holds the loads the ending causes and not those of the
        // set-up.
        f.engine.scenes().sceneLoaded.push_back([&](const std::string& name) { scenes.push_back(name); });
        PlayEnding(f, c.ending);
        std::vector<std::string> reports;
        for (const std::string& state : c.reports) reports.push_back(f.Report(state));
        // Whole lists are compared, so an extra, missing or reordered report fails as well; an
        // empty list means the ending must report nothing.
        EXPECT_EQ(f.GameReports(), reports);
        EXPECT_EQ(scenes, c.scenes);
        EXPECT_EQ(f.Interstitials("ExitGamePlay_Ad"), 0);  // its counter never reaches 15
    }
}

// The callback plants leftovers of an earlier match, a key count of 3 and two raised flags, so the
// scene start has something to clear. No step follows, because the reset is expected to be
// complete when the fixture is built.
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

// Nine steps are taken for eight changes: the ninth must still read 8, which shows that the search
// stops there and does not wrap round or run on.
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
    // The button does not appear with the last change. A delayed call is pending first, and 2.5
    // seconds later the button has reached full scale.
    EXPECT_TRUE(gm.IsInvoking("ShowLeveItBtn"));
    f.Step(2.5);
    EXPECT_EQ(f.screen().LeaveItBtn->localScale().x, 1);
}

// Makeupcheck and DressGridCheck must be opposites after each switch. They change at once, while
// the canvas needs time to appear, hence the step before its check. OkaybtnOfFailed is given no
// side, so it depends on these flags to reopen the right one.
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

// A spinner counts as turning while its Animator is enabled; a null reference or an object without
// an Animator counts as still.
bool Spinning(const engine::Ref<engine::GameObject>& spinner) {
    auto* a = spinner ? spinner->GetComponent<engine::Animator>() : nullptr;
    return a && a->enabled();
}

// The submit button with time left and the opponent still dressing.
class Submitting : public ::testing::Test {
protected:
    MatchFixture f;
    // Refers into the scene that f built, so f has to be declared first: members are initialised
    // in declaration order.
    GameManager& gm = f.gameManager();
    // The short step lets the tap take effect. Which panel follows depends on the outfit, the
    // clock and whether the opponent is done.
    void Submit() {
        f.Tap("submitBtn");
        f.Step(0.1);
    }
    // One long dress is enough to count as dressed, unlike a suit on its own.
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
    EXPECT_TRUE(f.Shown(f.screen().submitBtn));  // free to submit once dressed
}

// Going back must leave no trace of the submit: no judging ad was requested, SubmitTrue is still
// down and hastoshowAd is up again.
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
    // The timer disappears at once, yet GamePlay stays true until the opponent's wait is over; 6.5
    // seconds cover the longest wait of five.
    EXPECT_FALSE(f.Shown(f.screen().ScreenTimer));
    EXPECT_TRUE(gm.GamePlay);
    EXPECT_TRUE(f.Shown(f.screen().WaitLoading));  // the waiting panel's spinner turns
    EXPECT_TRUE(Spinning(f.screen().WaitLoading));
    EXPECT_FALSE(f.Shown(f.screen().WaitTick));
    f.Step(6.5);
    EXPECT_FALSE(gm.GamePlay);  // handed to the results
    EXPECT_FALSE(f.Shown(gm.otherChareterData->PanelForWait));
}

TEST_F(Submitting, AnOpponentDoneFirstStopsTheSpinnersAndTheSubmitGoesStraightOn) {
    // One second left makes the opponent finish within the two-second step, well before the player
    // submits. With nobody to wait for, both the question and the waiting panel are skipped.
    gm.oppotime = 1;
    f.Step(2);
    EXPECT_TRUE(gm.Othercheck);
    for (const auto& spinner : {f.screen().LoadingAnim, f.screen().WaitLoading}) {
        EXPECT_FALSE(spinner->activeSelf());
        EXPECT_FALSE(Spinning(spinner));
    }
    // The tick's own flag is read, so the check does not depend on a parent panel being open.
    EXPECT_TRUE(f.screen().WaitTick->activeSelf());
    Dress();
    Submit();
    EXPECT_FALSE(f.Shown(f.screen().WantToSubmitPanelBeforeTime));
    EXPECT_FALSE(gm.GamePlay);
    EXPECT_FALSE(f.Shown(gm.otherChareterData->PanelForWait));
}

// Each seed gives one draw from a fresh match. Comparing the set of thirty draws with 3, 4 and 5
// proves both that each value occurs and that nothing lies outside. A clock already down to 6 must
// be left as it is, neither redrawn nor shortened.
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

// The boundary case 1:00: a zero in second must not be taken for the end while minute is still 1,
// so the question appears as it does earlier in the match.
TEST_F(Submitting, AtOneMinuteTimeIsStillLeft) {
    Dress();
    gm.minute = 1;
    gm.second = 0;
    Submit();
    EXPECT_TRUE(f.Shown(f.screen().WantToSubmitPanelBeforeTime));
    EXPECT_FALSE(gm.SubmitTrue);
}

// The same suit that brings up the undressed panel during play is accepted once the clock has
// reached zero, and the match goes on to the results.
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
    // Clearing the flag by hand stands for having been dressed once. The clock fields are set
    // directly too, without RestartClock, so the time's-up panel is opened only by the explicit
    // call below.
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
    // The report leaves with the tap, while the contest is still the active scene. The hub follows
    // within half a second, and the load must not add a second report.
    EXPECT_EQ(f.engine.scenes().activeSceneName(), "Multi-Starvane Events");
    f.Step(0.5);
    EXPECT_EQ(f.engine.scenes().activeSceneName(), "EventSelection");
    EXPECT_EQ(f.GameReports().size(), 1u);
}

// Opening the question also requests the rectangle ad, so staying has to clear both. Nothing is
// reported, because the match goes on.
TEST(MatchExits, StayingClosesTheQuestionAndItsRectangle) {
    MatchFixture f;
    f.Tap("Homebtn");
    f.Tap("ExitStayBtn");
    EXPECT_FALSE(f.Shown(f.gameManager().ExitPanelBackBtn));
    EXPECT_FALSE(monetization::AdsManager::MRecStatus);
    EXPECT_TRUE(f.GameReports().empty());
}

}  // namespace
}  // namespace game::testing
