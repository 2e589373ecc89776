/*
 * Drives the chest room through a player's taps on the bouquet's level-complete panel, then checks
 * stored keys, prizes, sounds and the moments at which things appear. Enter stores the key count,
 * opens the bouquet and its panel, taps through to the room and keeps the controller for the test
 * body; Claim earns keys through a granted video. Keys and coins live in Prefs and grant inputs in
 * GameConstants statics, so a test must set these before the step that reads them. Timed checks
 * come in pairs, one just before and one just after the expected moment.
 */
#include <gtest/gtest.h>

#include "engine/SceneBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frontend/AddCoinsAsReward.h"
#include "game/frontend/ChestBoxController.h"
#include "game/frontend/Congo.h"
#include "game/frontend/MagnetController.h"
#include "game/frontend/RewardFlights.h"
#include "tests/game/minigames/BouquetFixture.h"

namespace game::testing {
namespace {


// The chest room of the bouquet's level-complete panel, opened by its button.
class ChestRoom : public BouquetFixture {
protected:
    // The key count goes into Prefs before the bouquet opens, so the room finds it already stored.
    // The panel gets a step to settle before its button is tapped, and the controller is looked up
    // a frame after the tap, once the room is active.
    void Enter(int keysHeld = 0) {
        engine::Prefs::SetInt("KeyVal", keysHeld);
        Open(0, true);
        game->LevelCompletePanel->SetActive(true);
        Step(1);
        Tap("OpenedChestBox");
        Frames(1);
        chest = engine().FindObjectOfType<ChestBoxController>();
        ASSERT_TRUE(chest);
    }
    // The network's answer is set before the tap that asks for the video; FinishVideo then ends
    // the video and lets the reward through, which leaves three keys in "KeyVal".
    void Claim() {
        AnswerRewarded("grant");
        Tap("ClaimBtn");
        FinishVideo();
    }
    engine::GameObject* Box(int i) { return chest->AllBoxes[size_t(i)].Get(); }
    ChestBoxController* chest = nullptr;
};

TEST_F(ChestRoom, NinePrizesAreDrawnAndShownOnTheBoxes) {
    Enter();
    // Fatal on a mismatch, because the loop below indexes all nine prizes.
    ASSERT_EQ(chest->DiamondPrice.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_GE(chest->DiamondPrice[i], 5);
        EXPECT_LE(chest->DiamondPrice[i], 29);
        EXPECT_EQ(chest->PriceTxt[i]->text, "+" + std::to_string(chest->DiamondPrice[i]));
    }
    EXPECT_TRUE(engine().Find("CloseBtn"));
    EXPECT_EQ(chest->BoxesAnim.size(), 9u);
}

// Switching the controller's object off and on runs its enabling again, this time with four texts.
// Nine prizes are still drawn, and index 3 is the last one with a text to fill.
TEST_F(ChestRoom, FewerPriceTextsAreFilledOnlyWhereTheyExist) {
    Enter();
    chest->gameObject()->SetActive(false);
    chest->PriceTxt.resize(4);
    chest->gameObject()->SetActive(true);
    EXPECT_EQ(chest->DiamondPrice.size(), 9u);
    EXPECT_EQ(chest->PriceTxt[3]->text, "+" + std::to_string(chest->DiamondPrice[3]));
}

TEST_F(ChestRoom, WithoutKeysABoxStaysShut) {
    Enter();
    Tap("ChestBox_0");
    EXPECT_FALSE(chest->opened(0));
    EXPECT_EQ(Int("KeyVal"), 0);
    EXPECT_EQ(chest->TotalDIamonds, 0);
}

// Plays the room to its end: three claims of three keys open boxes 0 to 8. The prizes add up over
// the sets, so `won` is declared outside the loop and compared with the running total on screen.
TEST_F(ChestRoom, ThreeSetsOfKeysOpenTheNineBoxesAndTheThirdSetClosesTheRoom) {
    Enter();
    int won = 0;
    for (int set = 0; set < 3; ++set) {
        SCOPED_TRACE(set);
        Claim();
        EXPECT_EQ(Int("KeyVal"), 3);
        EXPECT_EQ(chest->ClaimBtn->localScale(), (engine::Vec3{0, 0, 0}));
        for (int k = 0; k < 3; ++k) {
            // The second box of the third set, for example, is 2 * 3 + 1 = 7.
            const int i = set * 3 + k;
            // Counted before the tap, so the two checks below place the opening sound between 0.65
            // and 0.75 s after it.
            const size_t sounds = chest->_GifSound->GifOpen->requests.size();
            Tap("ChestBox_" + std::to_string(i));
            won += chest->DiamondPrice[size_t(i)];
            EXPECT_TRUE(Box(i)->GetComponent<engine::Animator>()->GetBool("Open"));
            EXPECT_FALSE(Box(i)->GetComponent<engine::Button>()->interactable);
            EXPECT_EQ(Int("KeyVal"), 2 - k);
            Step(0.65);
            EXPECT_EQ(chest->_GifSound->GifOpen->requests.size(), sounds);
            Step(0.1);
            EXPECT_EQ(chest->_GifSound->GifOpen->requests.size(), sounds + 1);
            // The rest belongs to a set's last box: only the third opened box ends the set and
            // moves `counter` on.
            if (k < 2) continue;
            EXPECT_EQ(chest->TotalDiamondText->text, std::to_string(won));
            Step(0.7);  // 1.45 s after the set's end
            EXPECT_EQ(chest->counter, set);
            Step(0.1);
            EXPECT_EQ(chest->counter, set + 1);
        }
        if (set == 0) chest->CloseBtn->SetActive(false);  // shown with the room; the set's end shows it again
        Step(0.4);
        // About 1.95 s after the set's end. In the first set the button was hidden by hand and is
        // not back yet; in later sets nothing hid it. By 2.15 s it must show in every set.
        EXPECT_EQ(engine().Find("CloseBtn") != nullptr, set > 0);
        Step(0.2);
        EXPECT_TRUE(engine().Find("CloseBtn"));
        // The claim button grows back only while boxes remain to be opened, so the third set is
        // left out.
        if (set < 2) {
            EXPECT_NEAR(chest->ClaimBtn->localScale().x, 0.8f, 1e-3);
        }
    }
    EXPECT_TRUE(engine().Find("ChestRoom"));
    Step(2.4);  // the third set's end + 4.5 s
    EXPECT_FALSE(engine().Find("ChestRoom"));
}

// -1 and 9 lie just outside the boxes 0 to 8. Box 4 takes one key, 3 to 2; its second press calls
// the method directly, since the opened box's button is no longer interactable and a tap would not
// get through.
TEST_F(ChestRoom, BadBoxesAndOpenedBoxesSpendNoKey) {
    Enter(3);
    chest->ChestClick(-1);
    chest->ChestClick(9);
    Tap("ChestBox_4");
    chest->ChestClick(4);
    EXPECT_EQ(Int("KeyVal"), 2);
    EXPECT_TRUE(engine::Log::Contains("no box 9", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::Contains("open already", engine::LogLevel::Error));
}

TEST_F(ChestRoom, KeysOutsideTheRangeAreReadAsTheNearestEnd) {
    for (auto [stored, read] : {std::pair{-4, 0}, {7, 3}, {2, 2}}) {
        engine::Prefs::SetInt("KeyVal", stored);
        EXPECT_EQ(ChestBoxController::KeysInHand(), read) << stored;
    }
}

TEST_F(ChestRoom, ReopenedTheOpenedBoxesStayOpenAndKeysSurviveAReload) {
    Enter(3);
    Tap("ChestBox_2");
    Tap("CloseBtn");
    EXPECT_FALSE(engine().Find("ChestRoom"));
    EXPECT_TRUE(engine().Find("Congo"));
    Step(4.3);
    EXPECT_EQ(engine().Find("CongoContinueBtn")->localScale(), (engine::Vec3{0.85172f, 0.85172f, 1}));
    EXPECT_EQ(Requests("ShowInterstitial", "OnCongratulations_Ad"), 1);
    Tap("CongoContinueBtn");
    EXPECT_FALSE(engine().Find("Congo"));
    Tap("OpenedChestBox");
    Frames(1);
    EXPECT_TRUE(chest->opened(2));
    EXPECT_FALSE(Box(2)->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(chest->BoxesAnim.size(), 9u + 9u - 1u);  // every box again, the opened one gone once
    // Starting the game anew leaves only what Prefs kept: three keys less the one spent on box 2.
    Launch();
    EXPECT_EQ(Int("KeyVal"), 2);
}

// One row per handler name sent to the component. Coins start at 5, so `added` 100 gives a total
// of 105; DoubleREward pays twice the score, 2 * 12 = 24, and its text shows the grant alone,
// while AddCoinsProgressReward pays 20 a tab, 3 * 20 = 60.
struct GrantCase {
    const char* handler;
    int scoring, tabs;
    int added;
    double refreshAfter;  // 0: no refresh
    const char* txt;
};

TEST_F(ChestRoom, CoinGrantsAddAndRefreshAsTheirTableSays) {
    const GrantCase cases[] = {
        {"AddCoinsReward", 0, 0, 100, 0.1, "105"},
        {"CoinsAdd", 0, 0, 100, 0.1, "105"},
        {"CoinsAddOnMainMenu", 0, 0, 100, 0.1, "105"},
        {"DoubleREward", 12, 0, 24, 0, "24"},
        {"AddCoinsProgressReward", 0, 3, 60, 0.2, "65"},
    };
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.handler);
        Launch();
        Open(5);
        engine::SceneBuilder s(engine());
        engine::GameObject* host = s.Object("Grants");
        auto& grants = host->AddComponent<AddCoinsAsReward>();
        grants.CoinsBarCoinText = s.Text(host, "Bar", {0, 0}, {100, 50}, "")->GetComponent<engine::Text>();
        grants.txt = s.Text(host, "Txt", {0, 0}, {100, 50}, "")->GetComponent<engine::Text>();
        grants.DiamondsGenrator = &s.Object("Diamonds", host)->AddComponent<PathFollow>();
        host->SetActive(false);  // enabled again, now wired
        host->SetActive(true);
        EXPECT_EQ(grants.CoinsBarCoinText->text, "05");
        GameConstants::Scoring = c.scoring;
        GameConstants::TabCounter = c.tabs;
        grants.SendMessage(c.handler);
        EXPECT_EQ(Int("TotalCoins"), 5 + c.added);
        if (c.refreshAfter > 0) {
            // Two frames short of the refresh, then one frame past it: for 0.1 s the checks fall
            // at about 0.067 and 0.117 s. The coins are stored at once; only the bar waits.
            Step(c.refreshAfter - 2.0 / 60);
            EXPECT_EQ(grants.CoinsBarCoinText->text, "05");
            Step(3.0 / 60);
            EXPECT_EQ(grants.DiamondsGenrator->plays, 1);
        } else {
            Step(1);
            EXPECT_EQ(grants.DiamondsGenrator->plays, 0);
        }
        EXPECT_EQ(grants.txt->text, c.txt);
    }
}

// Two presses take 7 coins to 107 and then 207, and the request count at the end shows that each
// press asked for its own video.
TEST_F(ChestRoom, TheHubsCoinVideoPaysAHundredEachTime) {
    engine::Prefs::SetInt("TotalCoins", 7);
    AdsUp("grant");
    Load("EventSelection");
    Frames(2);
    for (int press = 1; press <= 2; ++press) {
        AnswerRewarded("grant");
        Tap("HubCoinsBtn");
        FinishVideo();
        Step(0.15);
        EXPECT_EQ(Int("TotalCoins"), 7 + 100 * press);
        EXPECT_EQ(TextOf("CoinsAre"), std::to_string(7 + 100 * press));
    }
    EXPECT_EQ(Requests("ShowRewarded", "Hub_Coins_Ad"), 2);
}

TEST_F(ChestRoom, TheMagnetWorksForAboutSixteenSecondsAndItsOfferHidesMeanwhile) {
    Enter();
    auto* magnet = MagnetController::instance.Get();
    ASSERT_TRUE(magnet);
    EXPECT_FALSE(engine().Find("MagnetVideoBadge"));  // "FreeMagnert" 0
    Tap("MagnetBtn");
    FinishVideo();
    EXPECT_TRUE(engine::Log::Contains("On MagnetSuccess", engine::LogLevel::Error));
    EXPECT_TRUE(MagnetController::MagnetInWorking);
    Frames(1);
    EXPECT_FALSE(engine().Find("MagnetBtn"));
    // The bar and collider are still there at 15.9 s and gone by 17.1 s, which leaves room for the
    // frames the effect needs to wind down.
    Step(15.9);
    EXPECT_TRUE(engine().Find("MagnetBar"));
    EXPECT_TRUE(engine().Find("MagnetCol"));
    Step(1.2);
    EXPECT_FALSE(MagnetController::MagnetInWorking);
    EXPECT_FALSE(engine().Find("MagnetBar"));
    EXPECT_FALSE(engine().Find("MagnetCol"));
    EXPECT_EQ(magnet->MagneFillImg->fillAmount(), 0);
    // Called directly, without a video. The second call comes a second into the fill, so a full
    // bar can only mean that it began again.
    magnet->OnMagnetSuccess();
    Step(1);
    magnet->OnMagnetSuccess();  // starts the fill over
    EXPECT_EQ(magnet->MagneFillImg->fillAmount(), 1);
}

}  // namespace
}  // namespace game::testing
