// The older free-mode contests: no versus intro and no clock; submit leads to the review bar,
// its confirm to the judges' scoring board, and the board to the single-mode gift box.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/frontend/AddCoinsAsReward.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

using engine::Prefs;

class FreeMode : public FrontFixture {
protected:
    // A visit of the free-mode scene as level `level` of its selection screen, the game's
    // privacy panel accepted before, its description read to its own close.
    void Visit(std::string_view scene, int level) {
        Prefs::SetInt("PrivacyPolicy", 1);
        GameConstants::EventNo = level;
        engine::Log::StartCapture();
        Load(scene);
        Step(6.5);
    }
    bool Shown(std::string_view name) {
        engine::GameObject* go = engine().Find(name);
        return go && go->activeInHierarchy();
    }
    GameManager& gm() { return *engine().FindObjectOfType<GameManager>(); }
    static int LogLines(std::string_view fragment) {
        int n = 0;
        for (const auto& line : engine::Log::TakeCaptured()) n += line.text.find(fragment) != std::string::npos;
        return n;
    }
};

struct FreeScene {
    const char* scene;
    const char* nextLevel;
    const char* continuesTo;  // the gift box's no-thanks: directly, or through the loader
    friend void PrintTo(const FreeScene& c, std::ostream* os) { *os << c.scene; }
};

class FreeModeScenes : public FreeMode, public ::testing::WithParamInterface<FreeScene> {};

TEST_P(FreeModeScenes, SubmitReviewsConfirmsScoresAndEndsInTheGiftBox) {
    const FreeScene& c = GetParam();
    Visit(c.scene, 2);
    EXPECT_TRUE(GameConstants::FreeMode);
    EXPECT_FALSE(Shown("VersesCanvas"));
    EXPECT_FALSE(Shown("DescriptionFreeModePanel")) << "the description closes itself after 5 s";
    EXPECT_TRUE(Shown("CanvasDressUpMainCanvse")) << "the start animation set the match up";
    // The bride's entrance asked again once the dressing had begun: let pass.
    EXPECT_GE(LogLines("already under way"), 1);

    Tap("submitBtn");
    EXPECT_TRUE(Shown("UndressedPanel"));
    Tap("UndressedOkBtn");
    Step(1.2);
    Tap("LongDress_2");
    Tap("submitBtn");
    EXPECT_TRUE(Shown("ReviewActionCanvas"));
    EXPECT_FALSE(Shown("SubmittingPanel")) << "no opponent to wait for";
    EXPECT_EQ(Requests("ShowInterstitial", "JudgeScene_Ad"), 0);

    Tap("ReviewOkBtn");
    EXPECT_EQ(Int(c.nextLevel), 1) << "the confirmed look opens the next level";
    // Scored at once, before the full-figure zoom ends: the zoom must not bring the review back.
    Tap("DoneBtn");
    Step(5);
    EXPECT_FALSE(Shown("ReviewActionCanvas"));
    ASSERT_TRUE(Shown("ScoringBoard"));
    const int score = GameConstants::Scoring;
    EXPECT_GE(score, 10);
    EXPECT_LE(score, 17);
    EXPECT_EQ(TextOf("ScoringScoreText"), std::to_string(score));
    EXPECT_EQ(Int("EarnedCoins"), score);

    Tap("ScoringNextBtn");
    EXPECT_FALSE(Shown("ScoringBoard"));
    EXPECT_TRUE(Shown("GiftBoxPanel"));
    EXPECT_FALSE(Shown("RewardPanel"));
    EXPECT_EQ(Int("TotalFreeModeRatings"), 10);
    EXPECT_EQ(Int("PopUpTrue"), 1);
    Step(12);
    Tap("NothanksBtn");
    Step(0.2);
    EXPECT_EQ(Scene(), c.continuesTo);
}

INSTANTIATE_TEST_SUITE_P(Both, FreeModeScenes,
                         ::testing::Values(FreeScene{"Starvane", "FreeLevel3", "MainSelection"},
                                           FreeScene{"Multi-Starvane", "ChallengeLevel3", "Loading2"}),
                         [](const auto& info) { return std::string(info.index == 0 ? "Starvane" : "MultiStarvane"); });

TEST_F(FreeMode, TheLastLevelAndAVisitFromElsewhereOpenNoLevel) {
    for (int level : {0, 6}) {
        SCOPED_TRACE(level);
        Visit("Starvane", level);
        EXPECT_EQ(gm().NextLevel, "");
    }
}

TEST_F(FreeMode, TheBoardsVideoDoublesTheScoreInCoinsOnce) {
    AdsUp("grant");
    Visit("Starvane", 1);
    Tap("LongDress_2");
    Tap("submitBtn");
    Tap("ReviewOkBtn");
    Step(4);
    Tap("DoneBtn");
    Step(1.5);
    ASSERT_TRUE(Shown("ScoringBoard"));
    const int score = GameConstants::Scoring, coins = Int("TotalCoins");
    Tap("FreeModeDoubleRewardBtn");
    FinishVideo();
    Dispatch();
    Frames(2);
    EXPECT_EQ(Int("TotalCoins"), coins + 2 * score);
    EXPECT_EQ(TextOf("DoubleRewardCoinsText"), std::to_string(2 * score));
    // A second reward event of the same showing pays nothing.
    engine().Find("ScoringBoard")->GetComponent<AddCoinsAsReward>()->DoubleREward();
    EXPECT_EQ(Int("TotalCoins"), coins + 2 * score);
}

}  // namespace
}  // namespace game::testing
