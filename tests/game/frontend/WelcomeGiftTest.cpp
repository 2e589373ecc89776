/*
 * Opens the welcome gift in the hub and follows it from the reveal through the count-up to the
 * payment, the doubling and the way out. The number on screen climbs frame by frame while
 * TotalCoins stays put; the sum is then stored in one go, and AddWelcomeGift marks it as paid. The
 * tests double, leave or reload around that moment and check that the 500 coins arrive once, or
 * twice after a granted video.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/frontend/CoinPool.h"
#include "game/frontend/RewardCoins.h"
#include "game/frontend/GiftBoxScript1.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

using engine::Prefs;

class WelcomeGift : public FrontFixture {
protected:
    void OpenGift() {
        Load("EventSelection");
        Frames(1);
        Tap("WelcomeGiftBtn");
        Frames(1);  // the panel starts
    }
    bool Shown(std::string_view name) { return engine().Find(name) != nullptr; }
    float ScaleOf(std::string_view name) {
        auto* go = engine().Find(name);
        // -1 stands for an object that Find does not return, which a scale of 0 could not tell
        // apart from a shrunken one.
        return go ? go->localScale().x : -1.0f;
    }
    // Runs until the coins are stored; returns the seconds it took.
    double RunToCredit() {
        double t = 0;
        // AddWelcomeGift turns nonzero when the coins are stored; the 20 s cap ends a run that
        // does not pay.
        while (Int("AddWelcomeGift") == 0 && t < 20) {
            Frames(1);
            t += 1.0 / 60;
        }
        return t;
    }
};

TEST_F(WelcomeGift, RevealsAtItsTimesAndCountsUpByTwo) {
    OpenGift();
    EXPECT_FALSE(Shown("WelcomeGiftBtn"));
    Step(0.45);
    EXPECT_FALSE(Shown("CloseBox"));
    Step(0.1);
    EXPECT_TRUE(Shown("CloseBox"));
    EXPECT_EQ(TextOf("PanleCoinsText"), "500");
    ASSERT_EQ(device().vibrations.size(), 1u);
    EXPECT_EQ(device().vibrations[0].milliseconds, 50);
    Step(0.9);
    EXPECT_FALSE(Shown("shine"));
    Step(0.1);
    EXPECT_TRUE(Shown("shine"));
    Step(2.1);  // 3.65 s
    EXPECT_FALSE(Shown("OpenBox"));
    Step(0.1);
    EXPECT_TRUE(Shown("OpenBox"));
    EXPECT_FALSE(Shown("CloseBox"));
    Step(0.25);  // the coin card is up and the count-up runs
    EXPECT_TRUE(Shown("shine1"));
    EXPECT_FALSE(Shown("shine"));
    int before = std::stoi(TextOf("GiftCoinBarText"));
    Frames(1);
    // At two a frame, 500 coins take 250 frames, about 4.2 s.
    EXPECT_EQ(std::stoi(TextOf("GiftCoinBarText")), before + 2);
    EXPECT_EQ(Int("TotalCoins"), 0);
    RunToCredit();
    EXPECT_EQ(Int("TotalCoins"), 500);
    EXPECT_EQ(TextOf("GiftCoinBarText"), "500");
    EXPECT_EQ(TextOf("CoinsAre"), "500");
    EXPECT_FALSE(Shown("Cross"));
    Step(1.45);
    EXPECT_FALSE(Shown("Cross"));
    Step(0.1);
    EXPECT_TRUE(Shown("Cross"));
}

TEST_F(WelcomeGift, CrossReloadsTheHubWhichOffersTheInvitationAndNoGift) {
    OpenGift();
    RunToCredit();
    Step(2.1);
    Tap("Cross");
    Frames(1);
    EXPECT_EQ(Scene(), "Loading2");
    EXPECT_EQ(GameConstants::ScenetoLoad, "EventSelection");
    EXPECT_EQ(Int("TotalCoins"), 500);
    Load("EventSelection");
    Frames(1);
    EXPECT_FALSE(Shown("WelcomeGiftBtn"));
    ASSERT_TRUE(Shown("EventUnlockedPanle"));
    Step(0.3);
    EXPECT_EQ(TextOf("UnlockAmount"), "Purchase On 400 Diamonds");
    // After a new launch the gift must still be gone, so its mark has to come from the preferences
    // and not from a static.
    Launch();
    Load("EventSelection");
    Frames(1);
    EXPECT_FALSE(Shown("WelcomeGiftBtn"));
}

TEST_F(WelcomeGift, XpValueFuncOffersTheVideoThenNoThanks) {
    OpenGift();
    auto* gift = engine().FindObjectOfType<GiftBoxScript1>();
    gift->XpValueFunc();
    Step(0.65);
    EXPECT_FALSE(Shown("DoubleRewardBtn"));
    Step(0.1);
    EXPECT_TRUE(Shown("DoubleRewardBtn"));
    Step(1.9);
    EXPECT_FALSE(Shown("NothanksBtn"));
    Step(0.1);
    EXPECT_TRUE(Shown("NothanksBtn"));
    // The call leaves XpAmount at 0; what it sets off is the two buttons, the video offer by 0.75
    // s and the refusal by 2.75 s.
    EXPECT_EQ(Int("XpAmount"), 0);
    EXPECT_EQ(Int("XplevelNo"), 1);
}

TEST_F(WelcomeGift, GrantedVideoDoublesOnceEvenWhenTheRewardComesTwice) {
    AdsUp("grant");
    OpenGift();
    RunToCredit();
    Step(1.6);
    engine::Log::StartCapture();
    Tap("DoubleRewardBtn");
    FinishVideo();
    EXPECT_EQ(Requests("ShowRewarded", "WelcomeGift_DoubleReward"), 1);
    EXPECT_EQ(Int("TotalCoins"), 1000);
    EXPECT_TRUE(engine::Log::Contains("Total Coins=1000"));
    EXPECT_FALSE(Find("DoubleRewardBtn")->GetComponent<engine::Button>()->interactable);
    // Plays the part of a second reward callback, which must not add another 500.
    engine().FindObjectOfType<GiftBoxScript1>()->DoubleRewardFun();
    EXPECT_EQ(Int("TotalCoins"), 1000);
    Step(0.3);
    float pulse = ScaleOf("DoubleRewardBtn");  // the pulse stands still
    Step(0.2);
    EXPECT_EQ(ScaleOf("DoubleRewardBtn"), pulse);
    Tap("Cross");
    EXPECT_EQ(Int("TotalCoins"), 1000);
}

class WelcomeGiftNoVideo : public WelcomeGift, public ::testing::WithParamInterface<const char*> {};

TEST_P(WelcomeGiftNoVideo, KeepsTheSingleGift) {
    // Neither answer brings the reward, so the gift already stored stays at 500.
    AdsUp(GetParam());
    OpenGift();
    RunToCredit();
    Step(1.6);
    Tap("DoubleRewardBtn");
    FinishVideo();
    Step(0.5);
    EXPECT_EQ(Int("TotalCoins"), 500);
}

INSTANTIATE_TEST_SUITE_P(Answers, WelcomeGiftNoVideo, ::testing::Values("withhold", "none"));

struct CutCase {
    const char* name;
    int how;  // 0 scene load, 1 quit, 2 no thanks
};

class WelcomeGiftCut : public WelcomeGift, public ::testing::WithParamInterface<CutCase> {};

TEST_P(WelcomeGiftCut, LeavingMidCountStillPaysOnce) {
    OpenGift();
    // The count starts after 3.75 s and needs about 4.2 s, so it is still running here, and also
    // 1.9 s later at 7.4 s, when the NoThanks case taps its button.
    Step(5.5);  // counting up
    ASSERT_EQ(Int("TotalCoins"), 0);
    switch (GetParam().how) {
        case 0: Load("EventSelection"); break;
        case 1: engine().ApplicationQuit(); break;
        case 2:
            Step(1.9);
            Tap("NothanksBtn");
            break;
    }
    Frames(2);
    EXPECT_EQ(Int("TotalCoins"), 500);
    EXPECT_EQ(Int("AddWelcomeGift"), 1);
    // A later visit to the hub must not pay the same gift again.
    Load("EventSelection");
    Frames(1);
    EXPECT_EQ(Int("TotalCoins"), 500);
    EXPECT_FALSE(Shown("WelcomeGiftBtn"));
}

INSTANTIATE_TEST_SUITE_P(Ways, WelcomeGiftCut,
                         ::testing::Values(CutCase{"SceneLoad", 0}, CutCase{"Quit", 1}, CutCase{"NoThanks", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WelcomeGift, ASpentFlightJumpsTheCountToTheTotal) {
    // With the flag already set the count does not climb: 40 + 500 = 540 is stored within about 4
    // s, where steps of two would run to about 8 s.
    CoinsGenerator::isCoins = true;
    Prefs::SetInt("TotalCoins", 40);
    OpenGift();
    Step(4.0);
    EXPECT_EQ(Int("TotalCoins"), 540);
    EXPECT_EQ(TextOf("GiftCoinBarText"), "540");
}

}  // namespace
}  // namespace game::testing
