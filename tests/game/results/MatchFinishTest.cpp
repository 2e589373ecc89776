// The finishing side of the match: the review bar's back and confirm, the free-mode scoring
// board and the free mode's hand-over.
#include <gtest/gtest.h>

#include <set>

#include "ResultsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/AdManager.h"
#include "game/core/DressUpManager.h"
#include "game/core/MatchFinish.h"
#include "game/core/StoredKeys.h"

namespace game::testing {
namespace {

// Drives the finishing screens by real button taps and engine time, then reads the result from
// panels, flags and stored preferences. The fixture builds a whole scene per test, and its
// accessors fetch the finish component and the screen from that scene on each call. A test sets
// the mode flags first, opens the bar or board, taps, and then steps the clock to either side of a
// delay to pin when the delayed part happens. Much of the state, such as the mode and the score,
// sits in static constants and the preference store, so each test sets what it depends on before
// acting.
struct Finish : ::testing::Test {
    ResultsFixture f{7};
    MatchFinish& finish() { return *f.gameManager().gameObject()->GetComponent<MatchFinish>(); }
    UIControler& ui() { return f.screen(); }
    bool ReviewUp() { return f.Shown(ui().ReviewActionCanvas); }
};

TEST_F(Finish, TheReviewBarsBackReturnsToTheSideThatWasOpen) {
    struct Case {
        bool dressSide;
    } const cases[] = {{true}, {false}};
    GameManager& gm = f.gameManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dressSide ? "dress side" : "make-up side");
        // The photo panel is opened by hand so that the check below shows PreviewBarShow closing
        // it, not a panel that was shut all along.
        ui().TakePhotoPanel->SetActive(true);
        finish().PreviewBarShow();
        EXPECT_TRUE(ReviewUp());
        EXPECT_FALSE(f.Shown(ui().TakePhotoPanel));
        EXPECT_TRUE(f.Shown(ui().ScreenTimer));
        gm.DressGridCheck = c.dressSide;
        gm.isFirstTime = false;
        // Makeupcheck starts false in both cases, so the true value expected at the end of the
        // make-up case has to come from the way back.
        gm.Makeupcheck = false;
        // The ad timer is stopped here so that the flag read after the tap can only be up because
        // the back press started it again.
        f.ads().StopTime();
        f.Step(0.5);

        f.Tap("ReviewBackBtn");
        EXPECT_TRUE(GameConstants::hastoshowAd) << "the in-play ad timer runs again";
        for (const auto& shown : {ui().CoinsPanel, ui().Homebtn, ui().ScoreBar}) EXPECT_TRUE(f.Shown(shown));
        // The shared panels are back at once, but neither side's canvas is: the side returns only
        // after the bar has played its way out.
        EXPECT_FALSE(f.Shown(ui().CanvasDressUpMainCanvse));
        EXPECT_FALSE(f.Shown(ui().CanvasMakeUpMainCanvse));
        EXPECT_EQ(ui().ReviewActionBar->GetComponent<engine::Animator>()->currentState(), "backPreview");
        // Two steps bracket the delay: the bar is still up after 0.9 s and gone after 1.1 s.
        f.Step(0.9);
        EXPECT_TRUE(ReviewUp());
        f.Step(0.2);
        EXPECT_FALSE(ReviewUp());
        // The open side's grids are built again.
        EXPECT_EQ(gm.Makeupcheck, !c.dressSide);
        EXPECT_EQ(gm.DressGridCheck, c.dressSide);
        if (c.dressSide) {
            EXPECT_TRUE(f.Shown(ui().CanvasDressUpMainCanvse));
            EXPECT_TRUE(f.Shown(ui().submitBtn));
        }
    }
}

TEST_F(Finish, ConfirmingInTheContestCelebratesAndBringsTheBarBack) {
    GameConstants::FreeMode = false;
    finish().PreviewBarShow();
    // The opposite start to the back test: the timer runs, so the false flag after the tap shows
    // that confirming stops it.
    f.ads().StartTime();
    f.Step(0.5);
    f.Tap("ReviewOkBtn");
    EXPECT_FALSE(GameConstants::hastoshowAd);
    EXPECT_TRUE(finish().confettiParticle->isPlaying());
    EXPECT_EQ(f.gameManager().ConfettiSound->requests.size(), 1u);
    engine::GameObject* bg = f.wardrobe().GetBg();
    EXPECT_EQ(bg->GetComponent<engine::Animator>()->currentState(), "BgZoomOut");
    EXPECT_FALSE(f.Shown(ui().submitBtn));
    f.Step(0.8);
    EXPECT_TRUE(ReviewUp()) << "0.7 s later the review bar is up again";
}

TEST_F(Finish, ConfirmingAFreeModeLookStoresItsLevelAndZoomsLater) {
    GameConstants::FreeMode = true;
    // NextLevel holds the name of a preference key; the confirm stores 1 under that name.
    f.gameManager().NextLevel = "Level3Unlocked";
    finish().PreviewBarShow();
    f.Step(0.5);
    f.Tap("ReviewOkBtn");
    EXPECT_EQ(engine::Prefs::GetInt("Level3Unlocked"), 1);
    EXPECT_FALSE(f.Shown(ui().submitBtn));
    EXPECT_FALSE(finish().confettiParticle->isPlaying()) << "the zoom brings the effect";
    // In the contest the confetti plays right at the tap; here it is still off then and must be on
    // by 0.8 s.
    f.Step(0.8);
    EXPECT_TRUE(finish().confettiParticle->isPlaying());
    EXPECT_FALSE(f.Shown(ui().CoinsPanel));
    EXPECT_FALSE(f.Shown(ui().Homebtn));
}

TEST_F(Finish, TheScoringBoardScoresTenToSeventeenOncePerScene) {
    GameManager& gm = f.gameManager();
    std::set<int> seen;
    for (int scene = 0; scene < 120; ++scene) {
        gm.countscoring = 0;  // what a new scene starts with
        int first = 0;
        for (int board = 0; board < 2; ++board) {
            // The coins go back to zero for each board, so the stored amount can be compared with
            // one board's score and not with a running sum.
            engine::Prefs::SetInt(keys::EarnedCoins, 0);
            ui().FailedPanel->SetActive(false);
            finish().DoneBtn();
            // On the second board Scoring still holds the first board's points until DoneBtn
            // clears it; the new value arrives within the 1.3 s that follow.
            EXPECT_EQ(GameConstants::Scoring, 0);
            f.Step(1.3);
            ASSERT_TRUE(ui().FailedPanel->activeSelf());
            if (board == 0) first = gm.Score1;
            EXPECT_EQ(gm.Score1, first) << "a later board of the scene keeps its score";
            EXPECT_EQ(GameConstants::Scoring, gm.Score1);
            EXPECT_EQ(engine::Prefs::GetInt(keys::EarnedCoins), gm.Score1);
        }
        EXPECT_GE(first, 10);
        EXPECT_LE(first, 17);
        seen.insert(first);
    }
    // 120 scenes give each of the eight scores many chances to turn up; together with the two
    // bounds above, a count of eight means the full range.
    EXPECT_EQ(seen.size(), 8u) << "every score from 10 to 17 comes up";
}

TEST_F(Finish, TheFreeModeCongratulationAsksForThePopUpUnlessTheContestWasPlayed) {
    struct Case {
        int multiStarvane;  // -1: never stored
        // Only a stored value of exactly 1 holds the pop-up back: 2 asks for it just as 0 and a
        // missing key do.
        int popUp;
    } const cases[] = {{-1, 1}, {0, 1}, {1, 0}, {2, 1}};
    f.gameManager().StyleScore = 7;
    int ratings = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiStarvane);
        if (c.multiStarvane < 0) engine::Prefs::DeleteKey(keys::MultiStarvane);
        else engine::Prefs::SetInt(keys::MultiStarvane, c.multiStarvane);
        finish().CongratesPanelOn();
        f.Step(0.1);
        EXPECT_EQ(engine::Prefs::GetInt(keys::PopUpTrue), c.popUp);
        // The expected total grows inside the check, by the StyleScore of 7 each round: 7, 14, 21,
        // 28. The macro evaluates its arguments once, so the sum moves one step per case.
        EXPECT_EQ(engine::Prefs::GetInt(keys::TotalFreeModeRatings), ratings += 7);
        EXPECT_TRUE(f.Shown(ui().CanvasChestPanle));
        // Nothing here brings the character back, so from the second case on the panel also opens
        // without one.
        EXPECT_FALSE(f.gameManager().MainCharacter) << "the bride is gone";
    }
}

}  // namespace
}  // namespace game::testing
