// The results' hand-over and the contest scene's timed panels, in the built scene.
#include <gtest/gtest.h>

#include <string>

#include "../core/ContestFixture.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/DesciptionPanelOpen.h"
#include "game/core/OtherChareterData.h"
#include "game/core/StoredKeys.h"
#include "game/core/TimesUpPanel.h"

namespace game::testing {
namespace {

// Each comparison adds 0 or 1, so a line that holds the fragment twice still counts once. A
// capture must be running before the code under test logs, as TimesUp::Show arranges.
int LinesWith(std::string_view fragment) {
    int n = 0;
    for (const auto& line : engine::Log::TakeCaptured()) n += line.text.find(fragment) != std::string::npos;
    return n;
}

// Starts each test from a won contest match with the results on screen. Tests call the hand-over
// methods directly and then read the stored totals, so a count made twice shows up as a doubled
// number.
struct Results : ::testing::Test {
    ContestFixture f{7};
    OtherChareterData& results() { return *f.gameManager().otherChareterData; }

    void SetUp() override {
        // As a submit does: the results live in the submitting panel.
        f.screen().SubmittingPanel->SetActive(true);
        GameConstants::FreeMode = false;
        GameConstants::winner = true;
        // This is the amount a counted win adds to TotalRatings, hence the 40 expected below.
        f.gameManager().MyStyleScoreValue = 40;
    }
};

// Both calls lead out of the same results screen, so the second must find the win already counted:
// 1 win and 40 ratings, where a double count would give 2 and 80.
TEST_F(Results, TheContinueButtonAndTheChestPanelCountAWinOnce) {
    results().NextBtnClicked();
    results().LoadChestPanel();
    EXPECT_EQ(engine::Prefs::GetInt(keys::TotalWins), 1);
    EXPECT_EQ(engine::Prefs::GetInt(keys::TotalRatings), 40);
}

TEST_F(Results, UnlockAllThenContinueCountsOnce) {
    results().UnlockAllItemsImage();  // hands over by itself 2 s later
    // Just past the 2 s delay, so the delayed hand-over has already run when the button is
    // pressed. The press must then add nothing.
    f.Step(2.1);
    results().NextBtnClicked();
    EXPECT_EQ(engine::Prefs::GetInt(keys::TotalWins), 1);
}

TEST_F(Results, AnotherResultsScreenCountsAgain) {
    results().NextBtnClicked();
    f.screen().SubmittingPanel->SetActive(true);  // the next submit
    // Turning the results object off and on is what makes this a new results screen and allows one
    // more count. Without it the second press would fall under the once-only rule and the total
    // would stay at 1.
    results().gameObject()->SetActive(false);
    results().gameObject()->SetActive(true);
    GameConstants::winner = true;
    results().NextBtnClicked();
    EXPECT_EQ(engine::Prefs::GetInt(keys::TotalWins), 2);
}

// All four pairs of mode and outcome are tried. A free-mode win leaves TotalWins at 0 yet still
// adds 40 to TotalRatings, while a loss adds to neither total in either mode.
TEST_F(Results, WinsCountOnlyInTheContestAndRatingsInBothModes) {
    struct Case {
        bool freeMode, won;
        int wins, ratings;
    } const cases[] = {{false, true, 1, 40}, {true, true, 0, 40}, {false, false, 0, 0}, {true, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "free " << c.freeMode << " won " << c.won);
        // Both totals go back to 0 for each row, so the expected numbers are absolute and do not
        // depend on the order of the rows.
        engine::Prefs::SetInt(keys::TotalWins, 0);
        engine::Prefs::SetInt(keys::TotalRatings, 0);
        f.screen().SubmittingPanel->SetActive(true);
        results().gameObject()->SetActive(false);
        results().gameObject()->SetActive(true);
        GameConstants::FreeMode = c.freeMode;
        GameConstants::winner = c.won;
        results().NextBtnClicked();
        EXPECT_EQ(engine::Prefs::GetInt(keys::TotalWins), c.wins);
        EXPECT_EQ(engine::Prefs::GetInt(keys::TotalRatings), c.ratings);
    }
}

TEST_F(Results, PointsDoNotDecideTheWinner) {
    Points& p = *f.gameManager().PointsGetClass();
    // The first entry is the current event's main dress slot; the other six are the categories
    // that every event requires.
    const int required[] = {GameConstants::SceneSeq, 5, 17, 16, 20, 14, 15};
    struct Case {
        bool allDressed;
        float mine, theirs;
        bool wins;
    } const cases[] = {{true, 1, 900, true}, {false, 900, 1, false}};
    for (const auto& c : cases) {
        // All slots first get the opposite value, then the required ones are set. Row one
        // therefore wears just the required slots and wins with 1 point against 900 per slot; row
        // two wears everything except them and loses with 900 against 1.
        std::fill(p.Checks.begin(), p.Checks.end(), !c.allDressed);
        for (int s : required) p.Checks[size_t(s)] = c.allDressed;
        std::fill(p.lastPoints.begin(), p.lastPoints.end(), c.mine);
        std::fill(p.OponentlastPoints.begin(), p.OponentlastPoints.end(), c.theirs);
        results().CheckCharecter();
        EXPECT_EQ(GameConstants::winner, c.wins) << "all dressed " << c.allDressed;
    }
}

// Drives the countdown panel through simulated time and watches three results: the text shown,
// whether the panel or the failed panel is up, and how often the finish line was logged.
struct TimesUp : ::testing::Test {
    ContestFixture f{7};
    engine::GameObject* panel() { return f.screen().TimesUpPanel.Get(); }
    engine::GameObject* failed() { return f.gameManager().FailedPanelOfMulti.Get(); }
    std::string Shown() { return panel()->GetComponent<TimesUpPanel>()->sec->text; }

    void Show() {
        // The failed panel is hidden first, so finding it active later proves that this showing
        // raised it. Capture starts before the panel is activated, so that lines logged on
        // activation are included.
        failed()->SetActive(false);
        engine::Log::StartCapture();
        panel()->SetActive(true);
    }
};

// The checks fall at 0.05 s, 5.15 s and 10.65 s of each showing. At 5.15 s five whole seconds are
// gone, so the text is 10 - 5 padded to two digits, \"05\". The second showing proves that the
// countdown starts again from ten.
TEST_F(TimesUp, CountsDownFromTenAndEndsTheMatchOnceEachShowing) {
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        Show();
        f.Step(0.05);
        EXPECT_EQ(Shown(), "10");
        f.Step(5.1);
        EXPECT_EQ(Shown(), "05");
        EXPECT_TRUE(panel()->activeSelf());
        f.Step(5.5);
        EXPECT_FALSE(panel()->activeSelf());
        EXPECT_TRUE(failed()->activeSelf());
        // Two more seconds pass after the end, so a finish that repeated itself would be logged
        // again and the count would exceed 1.
        f.Step(2);
        EXPECT_EQ(LinesWith("PopUp Time Finish"), 1);
    }
}

TEST_F(TimesUp, ASubmittedMatchIsNotEnded) {
    Show();
    // The flag is set after the panel is already counting, so it has to be honoured during the
    // countdown. Stepping 12 s goes well past the ten seconds at which the match would otherwise
    // end.
    GameConstants::SubmitIsTrue = true;
    f.Step(12);
    EXPECT_TRUE(panel()->activeSelf());
    EXPECT_FALSE(failed()->activeSelf());
    EXPECT_EQ(LinesWith("PopUp Time Finish"), 0);
}

struct Description : ::testing::Test {
    ContestFixture f{7};
    engine::GameObject* panel() { return f.screen().DescriptionPanel.Get(); }
    DesciptionPanelOpen& open() { return *panel()->GetComponent<DesciptionPanelOpen>(); }
    // Switching the panel off first makes the activation a real change even if the previous case
    // left it open. The time scale returns to 1 in between, so a slow-down seen later comes from
    // this opening.
    void Show() {
        panel()->SetActive(false);
        engine::Time::SetTimeScale(1);
        panel()->SetActive(true);
    }
};

TEST_F(Description, HoldsTheGameSlowFromTheEndOfItsOpeningUntilItIsLeft) {
    struct Case {
        const char* how;
        // The lambdas capture nothing, so they convert to plain function pointers and get the
        // fixture as an argument.
        void (*leave)(Description&);
        bool closes;  // the panel goes away by itself
    } const cases[] = {
        {"lets go", [](Description& d) { d.open().OnLetsGoBtn(); }, true},
        {"disable pop", [](Description& d) { d.open().DisablePop(); }, false},
        {"disabled", [](Description& d) { d.panel()->SetActive(false); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Show();
        // The slow-down begins between 2.3 s and 2.7 s after the panel is shown, so these two
        // steps bracket the end of the opening.
        f.Step(2.3);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "still opening";
        f.Step(0.4);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
        f.Step(3);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
        c.leave(*this);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        // Leaving restores the scale at once, but the closing panel needs time to disappear. This
        // step allows for that and also checks that nothing slows the game again afterwards.
        f.Step(1.2);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        if (c.closes) {
            EXPECT_FALSE(panel()->activeSelf());
        }
    }
}

TEST_F(Description, LeavingBeforeTheOpeningEndsNeverSlowsTheGame) {
    // Each delay ends before the opening does, which is later than 2.3 s. The 4 s that follow pass
    // the moment when the slow-down was due: leaving at 0.2 s is checked at 4.2 s, so a pending
    // slow-down that survived the exit would be seen.
    for (double after : {0.2, 1.2, 2.2}) {
        SCOPED_TRACE(after);
        Show();
        f.Step(after);
        open().OnLetsGoBtn();
        f.Step(4);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Runs the component on a bare engine with just the two child objects it is given, without a
// contest scene. The panel is still up at 4.9 s and must be gone by 6.1 s.
TEST(FreeModeDescription, ClosesItselfAfterFiveSecondsWithoutSlowingTheGame) {
    engine::Log::SetEcho(false);
    engine::Engine e(engine::EngineOptions{.seed = 1});
    auto* go = e.CreateObject("DescriptionFreeMode");
    auto& p = go->AddComponent<DescriptionFreeMode>();
    p.Icon = e.CreateObject("Icon", go);
    p.bg = e.CreateObject("bg", go);
    e.RunFor(4.9);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    e.RunFor(1.2);  // the card shrinks, then the icon leaves, then the panel goes
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace game::testing
