/*
 * Plays the bouquet scene the way a player would and checks what each action leaves behind.
 * BouquetFixture opens the scene and takes the live controller from Bouquetdecoration::Instance;
 * taps or direct calls then change it, and Step lets tweens and delays run before a result is
 * read. Choices and the preview flag sit in GameConstants, and coins, unlocks and completion keys
 * in Prefs, so they can be set before Open and outlive a scene load. An item first shows its
 * layer, then Next grows, and the third press of Next ends the level. Expected times are therefore
 * sums of a show, a growth or a slide.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/SceneBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/DestroyableRewardedAdCaller_TQ.h"
#include "game/core/LevelLockScript.h"
#include "tests/game/minigames/BouquetFixture.h"

namespace game::testing {
namespace {

using Bouquet = BouquetFixture;

TEST_F(Bouquet, StartsCleanWithTheFirstGridSlidingInOnTheDefaultEase) {
    // A choice left over from an earlier run, set before the scene loads so that the -1 below
    // proves a reset and not just a default.
    GameConstants::flowerNo = 4;
    Open(250);
    EXPECT_EQ(GameConstants::EventName, "Bouquet");
    EXPECT_TRUE(GameConstants::IsEventSelected);
    EXPECT_FALSE(GameConstants::startMoving);
    EXPECT_EQ(GameConstants::flowerNo, -1);
    EXPECT_EQ(GameConstants::paintNo, -1);
    EXPECT_EQ(GameConstants::BowNo, -1);
    // One sum stands in for three zero checks; it holds as long as none of the counters can go
    // negative.
    EXPECT_EQ(game->NextCount + game->GirdCount + game->EffectCount, 0);
    EXPECT_TRUE(engine::Log::Contains("liner", engine::LogLevel::Warning));
    EXPECT_EQ(TextOf("CoinsText"), "250");
    Step(1);
    EXPECT_EQ(game->Grids[0]->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(engine::Log::Contains("GirdCount="));  // no preview was left set
}

// The flag is static, so a preview can still be marked when the scene loads. The start has to end
// it the way the cross does, with the step logged and the flower layer at scale 0, or the first
// tap would be taken for a preview.
TEST_F(Bouquet, APreviewLeftSetEndsAtTheStart) {
    GameConstants::isLockedClicked = true;
    Open();
    EXPECT_FALSE(GameConstants::isLockedClicked);
    EXPECT_TRUE(engine::Log::Contains("GirdCount=0"));
    EXPECT_EQ(game->FlowerObj->localScale().x, 0);
}

// The second component gets a frame to start in. Both ways to reach the controller must still lead
// to the first one, since the fixture and the scene's callers hold on to it.
TEST_F(Bouquet, ALiveControllerIsKeptWhenAnotherStarts) {
    Open();
    engine::SceneBuilder s(engine());
    s.Object("SecondBouquet")->AddComponent<Bouquetdecoration>();
    Frames(1);
    EXPECT_EQ(Bouquetdecoration::Instance.Get(), game);
    EXPECT_EQ(DecorationController::Current(), game);
}

// The coin animation writes the total with two digits, 5 as "05", and the next frame's refresh
// overwrites it with "5". A check on the text after that animation therefore depends on whether a
// frame has run.
TEST_F(Bouquet, TheCoinTextIsPlainDecimalEveryFrame) {
    Open(5);
    game->ShowHeartDetectionAnim();
    EXPECT_EQ(TextOf("CoinsText"), "05");
    Frames(1);
    EXPECT_EQ(TextOf("CoinsText"), "5");
}

// One pick per step. showTime is how many seconds the layer takes to appear, and choice points at
// the static that the commit writes, so one loop can check three different variables.
struct ItemCase {
    const char* item;
    const char* layer;
    double showTime;
    int* choice;
};

// Walks the three steps in order, because an item can be tapped only once its own grid has slid
// in. The layers appear differently: the flower and the bow scale up to 1, while the paint layer
// ends at a fixed position.
TEST_F(Bouquet, EachStepsItemShowsCommitsTicksAndGrowsNext) {
    Open();
    const ItemCase cases[] = {
        {"Flower_2", "FlowerObj", 0.5, &GameConstants::flowerNo},
        {"Paint_1", "ColorObj", 0.4, &GameConstants::paintNo},
        {"Bow_3", "BowObj", 0.4, &GameConstants::BowNo},
    };
    Step(1);
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.item);
        // Summed over the whole list, so the check asks for exactly one more play without
        // depending on which particle was used.
        const int particles = [&] {
            int n = 0;
            for (auto& p : game->gameplay1Particles) n += int(p->requests.size());
            return n;
        }();
        Tap(c.item);
        // The item number is the last character of the name: '2' - '0' gives 2 for Flower_2. This
        // works for single digits only, so a case such as Flower_10 would read as 0.
        const int n = c.item[std::string(c.item).size() - 1] - '0';
        EXPECT_EQ(*c.choice, n);
        EXPECT_TRUE(Ticked(c.item));
        int after = 0;
        for (auto& p : game->gameplay1Particles) after += int(p->requests.size());
        EXPECT_EQ(after, particles + 1);
        // Stops one frame short of the show's end, for the flower 0.5 - 1/60, about 0.483 s. Next
        // must still be flat there; the 1.1 s that follow cover the last frame and the whole
        // growth to 1.2.
        Step(c.showTime - 1.0 / 60);
        EXPECT_LT(NextScale(), 0.01f);  // the delayed growth waits for the show
        Step(1.1);
        EXPECT_NEAR(NextScale(), 1.2f, 1e-3);
        if (std::string(c.layer) == "FlowerObj") {
            EXPECT_NEAR(game->FlowerObj->localScale().x, 1, 1e-3);
        }
        if (std::string(c.layer) == "ColorObj") {
            EXPECT_EQ(game->ColorObj->localPosition(), (engine::Vec3{4, -167, 0}));
        }
        if (std::string(c.layer) == "BowObj") {
            EXPECT_NEAR(game->BowObj->localScale().x, 1, 1e-3);
        }
        // The cut leaves appear with the paint commit and stay on through the bow step, so the
        // flower step is the one left out.
        if (std::string(c.layer) != "FlowerObj") {
            EXPECT_TRUE(game->leafCut->activeSelf());
        }
        PressNext(1.1);
    }
}

// A second commit in the same step must not shrink or restart a Next that is already grown; only
// the choice and its tick move. The 1.6 s cover the flower's 0.5 s show and the growth after it.
TEST_F(Bouquet, ACommitWithNextGrownLeavesItAndAnotherItemMovesTheTick) {
    Open();
    Pick("Flower_0", 1.6);
    ASSERT_NEAR(NextScale(), 1.2f, 1e-3);
    Pick("Flower_1", 1.6);
    EXPECT_NEAR(NextScale(), 1.2f, 1e-3);
    EXPECT_FALSE(Ticked("Flower_0"));
    EXPECT_TRUE(Ticked("Flower_1"));
}

// Commits are counted, and each third one plays an effect clip in place of a click. Picking
// Flower_0 again counts like any other pick, so the rule goes by the number of commits and not by
// new items.
TEST_F(Bouquet, SoundsGoClickClickEffect) {
    Open();
    Step(1);
    const char* picks[] = {"Flower_0", "Flower_1", "Flower_2", "Flower_4", "Flower_0"};
    // Pattern by commit number: the third and the sixth are effects. The loop reads the first five
    // entries; the sixth commit comes from the lock panel's cross further down.
    const bool effect[] = {false, false, true, false, false, true};
    for (int i = 0; i < 5; ++i) {
        int clicks = Plays(game->ClickSounds), effects = Plays(game->EffectSounds);
        Tap(picks[i]);
        EXPECT_EQ(Plays(game->EffectSounds) - effects, effect[i] ? 1 : 0) << i;
        EXPECT_EQ(Plays(game->ClickSounds) - clicks, effect[i] ? 0 : 1) << i;
        Step(0.6);
    }
    // The sixth: the cross of a lock panel commits the flower again.
    int effects = Plays(game->EffectSounds);
    // The effect total was read before this tap. Opening the lock is a preview and is not counted,
    // so the single extra effect belongs to the cross, which commits Flower_0 as number six.
    Tap("BouquetFlowerLock_3");
    Step(1.2);
    Tap("CrossBtn");
    EXPECT_EQ(Plays(game->EffectSounds), effects + 1);
}

// The preview flag alone decides whether an item function commits. With it set, the layer is
// shown, while the choice, the sound count, the tick, the leaves and the particles stay as they
// were.
TEST_F(Bouquet, APreviewShowsTheItemAndChangesNothingElse) {
    Open();
    Step(1);
    // Set by hand so that paint(3) can be called directly, with no lock panel involved. The half
    // second is longer than the paint's 0.4 s show, so a late commit would be seen too.
    GameConstants::isLockedClicked = true;
    game->paint(3);
    Step(0.5);
    EXPECT_TRUE(game->ColorObj->activeSelf());
    EXPECT_FALSE(game->leafCut->activeSelf());
    EXPECT_EQ(GameConstants::paintNo, -1);
    EXPECT_EQ(game->EffectCount, 0);
    EXPECT_FALSE(game->ColorObjTicks[3]->activeSelf());
    for (auto& p : game->gameplay1Particles) EXPECT_TRUE(p->requests.empty());
}

// Valid numbers run from 0 to one below the item count: 0 to 11 for flowers and paints, 0 to 15
// for bows. A refused number logs an error and leaves the choice at -1.
TEST_F(Bouquet, ItemNumbersOutsideTheStepAreRefused) {
    Open();
    // One below the range, the first number past it, and one far beyond.
    for (int n : {-1, 12, 99}) {
        game->FlowerFunction(n);
        game->paint(n);
    }
    game->BowFunction(16);
    EXPECT_EQ(GameConstants::flowerNo, -1);
    EXPECT_EQ(GameConstants::paintNo, -1);
    EXPECT_EQ(GameConstants::BowNo, -1);
    EXPECT_TRUE(engine::Log::Contains("has no flower 12", engine::LogLevel::Error));
    EXPECT_TRUE(engine::Log::Contains("has no bow 16", engine::LogLevel::Error));
}

// Follows a whole level: two presses change grids and the third completes it. The clip, particles,
// animator and ad come with the press itself, the saved keys and the event within 2 s, and the end
// panel within another half second.
TEST_F(Bouquet, ThreeNextPressesCompleteTheLevelOnce) {
    Open();
    Step(1);
    Pick("Flower_0", 1.6);
    // A very short wait, so that the tap further down lands while Next is still shrinking. Were
    // that tap accepted, NextCount would be 2 and the paint step would be skipped.
    PressNext(0.01);
    EXPECT_EQ(game->GirdCount, 1);
    EXPECT_TRUE(game->Grids[1]->activeSelf());
    EXPECT_FALSE(game->Grids[0]->activeSelf());
    Tap("NextButton");  // during the shrink: ignored
    EXPECT_EQ(game->NextCount, 1);
    Step(1.1);
    EXPECT_EQ(game->Grids[1]->localPosition().y, 0);
    EXPECT_EQ(game->Grids[0]->localPosition().y, -1288);
    Pick("Paint_0", 1.6);
    PressNext();
    EXPECT_EQ(game->GirdCount, 2);
    Pick("Bow_0", 1.6);
    // Read just before the last press, since the earlier presses may already have played this
    // clip.
    const int clicks = int(game->BtnClick->requests.size());
    Tap("NextButton");
    EXPECT_EQ(int(game->BtnClick->requests.size()), clicks + 1);
    EXPECT_EQ(game->NextCount, 3);
    EXPECT_TRUE(game->FinalParticles->activeSelf());
    EXPECT_TRUE(game->CelebrationSound->isPlaying());
    EXPECT_TRUE(game->mainFlower->GetComponent<engine::Animator>()->enabled());
    EXPECT_EQ(Requests("ShowInterstitial", "BouquetDeco_LevelComplete_Ad"), 1);
    // A marker value: if completion wrote a target scene, the text would be gone. The bouquet
    // leaves it alone and shows its panel instead.
    GameConstants::ScenetoLoad = "Untouched";
    Step(2);
    EXPECT_EQ(Int("isbaouquetPlay"), 1);
    EXPECT_EQ(Int("GameplayCount"), 2);
    EXPECT_EQ(CountEvent(R"(Velcrest {"MainSelection":{"BouquetDecorationEvent":"LevelComplete"}})"), 1);
    EXPECT_EQ(GameConstants::ScenetoLoad, "Untouched");
    EXPECT_FALSE(engine().Find("LevelCompletePanel"));
    Step(0.5);
    EXPECT_EQ(GameConstants::HaveToLoadAd, 1);
    EXPECT_TRUE(engine().Find("LevelCompletePanel"));
    EXPECT_FALSE(engine().Find("adsmanager"));
    // NextCount goes up to 4, but the completion runs on the third press alone. The 3 s are longer
    // than the whole completion sequence, so a second event or ad flag would have shown up.
    game->NextFunction();  // a fourth press only counts
    EXPECT_EQ(game->NextCount, 4);
    Step(3);
    EXPECT_EQ(CountEvent(R"(Velcrest {"MainSelection":{"BouquetDecorationEvent":"LevelComplete"}})"), 1);
    EXPECT_EQ(GameConstants::HaveToLoadAd, 1);
}

// The played key is set before the scene opens, which makes this a replay: LoadingScene must then
// leave the count at 1, where a first completion ends at 2.
TEST_F(Bouquet, AReplayLeavesTheCompletionKeysAlone) {
    engine::Prefs::SetInt("isbaouquetPlay", 1);
    engine::Prefs::SetInt("GameplayCount", 1);
    Open();
    game->LoadingScene();
    EXPECT_EQ(Int("GameplayCount"), 1);
    // Storing goes upwards only. With 1 saved this call changes nothing that matters below, and
    // once 2 is saved, storing 1 again must not bring it back down.
    DecorationController::StoreGameplayCount(1);
    engine::Prefs::SetInt("GameplayCount", 2);
    DecorationController::StoreGameplayCount(1);
    EXPECT_EQ(Int("GameplayCount"), 2);  // a completion never lowers it
}

// presses is the number of accepted taps to the right starting at x 0, and stop is where they end:
// 100 units a tap, so 9 taps reach -900 and 16 reach -1600.
struct ScrollCase {
    const char* name;
    int step;
    const char* right;
    const char* left;
    int presses;
    float stop;
};

// The bound is tested before the move, so the last accepted tap carries the content one step
// beyond it and the tap after that is refused.
TEST_F(Bouquet, ScrollStopsOneStepPastItsBound) {
    const ScrollCase cases[] = {
        {"flowers", 0, "cardGridMoveRight_FlowerGrid", "cardGridMoveLeft_FlowerGrid", 9, -900},
        {"paints", 1, "cardGridMoveRight_PaintGrid", "cardGridMoveLeft_PaintGrid", 9, -900},
        {"bows", 2, "BowGridMoveRight_BowGrid", "BowGridMoveLeft_BowGrid", 16, -1600},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each grid gets a fresh launch, so the step reached and the scroll position of the
        // previous case do not carry over.
        Launch();
        Open();
        Step(1);
        for (int s = 0; s < c.step; ++s) {
            game->NextFunction();
            Step(1.1);
        }
        // The bow grid keeps its content in a field of its own; the flower and paint contents are
        // found by step index in GridsContents.
        engine::GameObject* content = c.step == 2 ? game->BowContentHander.Get() : game->GridsContents[size_t(c.step)].Get();
        // Two taps more than can be accepted. The click clip tells them apart: a refused tap plays
        // nothing. The 0.6 s let one slide finish before the next tap.
        for (int i = 0; i < c.presses + 2; ++i) {
            const size_t clicks = game->BtnClick->requests.size();
            Tap(c.right);
            EXPECT_EQ(game->BtnClick->requests.size(), clicks + (i < c.presses ? 1 : 0)) << i;
            Step(0.6);
        }
        EXPECT_NEAR(content->localPosition().x, c.stop, 1e-3);
        // Put back to 0 by hand to test the other end. The first tap to the left is still accepted
        // there and moves to 100; the second is refused, so x stays at 100.
        content->SetLocalPosition({0, 0, 0});
        Tap(c.left);
        Step(0.6);
        Tap(c.left);
        Step(0.6);
        EXPECT_NEAR(content->localPosition().x, 100, 1e-3);
    }
}

// One coin short of the price of 100. The refused buy opens the second panel and vibrates, but the
// coins, the lock's key and the preview stay untouched, so the player can earn coins and try
// again.
TEST_F(Bouquet, CoinLockWithTooFewCoinsShowsTheNeedMorePanelAndChargesNothing) {
    Open(99, true);
    Step(1);
    Pick("Flower_0", 1.6);
    Tap("BouquetFlowerLock_3");
    EXPECT_TRUE(GameConstants::isLockedClicked);
    EXPECT_EQ(Checker::instance->lock_script->gameObject()->name, "BouquetFlowerLock_3");
    // Next had grown for Flower_0. Opening a lock shrinks it again, which keeps the player from
    // moving on with a previewed item.
    Step(0.5);
    EXPECT_LT(NextScale(), 0.01f);
    Step(1);
    EXPECT_EQ(TextOf("Points"), "100");
    EXPECT_EQ(engine().Find("parchseBtn")->localPosition(), (engine::Vec3{0, 20, 0}));
    Tap("parchseBtn");
    EXPECT_TRUE(engine::Log::Contains("Not Enough Coin"));
    EXPECT_TRUE(engine().Find("NeedMoreCoinspanle"));
    ASSERT_FALSE(device().vibrations.empty());
    EXPECT_EQ(device().vibrations.back().milliseconds, 50);
    EXPECT_EQ(Int("TotalCoins"), 99);
    EXPECT_EQ(Int("BouquetFlowerLock_3"), 0);
    EXPECT_TRUE(GameConstants::isLockedClicked);
    // The coins video, then the close runs the open again.
    Tap("GetCoinsBtn");
    // The video pays 100 coins, 99 + 100 = 199. After the close, buying at 100 leaves 99 once
    // more, this time with the lock open and flower 3 committed.
    FinishVideo();
    Step(0.2);
    EXPECT_EQ(Int("TotalCoins"), 199);
    EXPECT_EQ(TextOf("NeedMoreCoinsText"), "199");
    Tap("NeedMoreCoinsCloseBtn");
    EXPECT_FALSE(engine().Find("NeedMoreCoinspanle"));
    EXPECT_EQ(Checker::instance->lock_script->ClickedObject->name, "BouquetFlowerLock_3");
    // Closing ran the lock's open again, so the panel gets its time to come up before the buy
    // button is tapped.
    Step(1.5);
    Tap("parchseBtn");
    EXPECT_EQ(Int("TotalCoins"), 99);
    EXPECT_EQ(Int("BouquetFlowerLock_3"), 1);
    EXPECT_EQ(GameConstants::flowerNo, 3);
}

// The price test lets an equal amount through: 100 - 100 leaves 0. The unlock is saved under the
// lock object's name, so it survives a reload, and renaming a lock in the scene would lose what a
// player has bought.
TEST_F(Bouquet, CoinLockAtTheExactPriceBuysCommitsAndStaysOpenAcrossVisitsAndEvents) {
    Open(100);
    Step(1);
    Tap("BouquetFlowerLock_3");
    Step(1.5);
    Tap("parchseBtn");
    EXPECT_EQ(Int("TotalCoins"), 0);
    EXPECT_EQ(Int("BouquetFlowerLock_3"), 1);
    EXPECT_EQ(GameConstants::flowerNo, 3);
    EXPECT_FALSE(GameConstants::isLockedClicked);
    EXPECT_EQ(game->CoinBarPos->name, "Flower_3");
    EXPECT_FALSE(engine().Find("ItemsUnlockPanleOnCoins"));
    Step(0.5);
    EXPECT_NEAR(NextScale(), 1.2f, 1e-3);
    EXPECT_EQ(TextOf("CoinsText"), "0");
    EXPECT_FALSE(engine().Find("BouquetFlowerLock_3"));
    // Later visits, also once a contest event has named the run.
    GameConstants::ModeName = "HeavenlyWedding_Event";
    // The new event name must not change which key is read. Lock 3 stays gone while lock 5 is
    // still there, so one purchase opens one lock.
    Load("BouquetDecoration");
    Frames(2);
    EXPECT_FALSE(engine().Find("BouquetFlowerLock_3"));
    EXPECT_TRUE(engine().Find("BouquetFlowerLock_5"));
    EXPECT_TRUE(engine().Find("Flower_3")->GetComponent<engine::Button>()->enabled());
}

// With no paint committed there is nothing to return to, so the cross hides the paint layer. The
// logged number is the step in which the preview ended, 1 for paint.
TEST_F(Bouquet, TheCrossEndsThePreviewAndHidesBothPanels) {
    Open(0);
    Step(1);
    GameConstants::paintNo = -1;
    game->NextFunction();
    Step(1.1);
    Tap("BouquetPaintLock_2");
    EXPECT_FALSE(game->leafCut->activeSelf());
    Step(1.5);
    Tap("CrossBtn");
    EXPECT_TRUE(engine::Log::Contains("GirdCount=1"));
    EXPECT_FALSE(GameConstants::isLockedClicked);
    EXPECT_FALSE(game->ColorObj->activeSelf());
    EXPECT_FALSE(game->leafCut->activeSelf());
    EXPECT_FALSE(engine().Find("ItemsUnlockPanleOnCoins"));
    EXPECT_FALSE(engine().Find("ItemsUnlockPanleOnVedioBtn"));
}

// Checker holds a single current lock, and the one opened last takes its place; otherwise the buy
// would open and charge for lock 3 while the player looks at lock 5.
TEST_F(Bouquet, ASecondLockOpenedReplacesTheFirstAndTheBuyWithNoLockClosesThePanel) {
    Open(0);
    Step(1);
    Tap("BouquetFlowerLock_3");
    Step(1.5);
    Tap("CrossBtn");
    Tap("BouquetFlowerLock_5");
    EXPECT_EQ(Checker::instance->lock_script->gameObject()->name, "BouquetFlowerLock_5");
    // Cleared by hand to reach the buy without a lock. It must close the panel and log an error
    // instead of using the empty reference.
    Checker::instance->lock_script = nullptr;
    Checker::instance->onclick1();
    EXPECT_FALSE(engine().Find("ItemsUnlockPanleOnCoins"));
    EXPECT_TRUE(engine::Log::Contains("no lock to act on", engine::LogLevel::Error));
}

// The tap only previews, so flowerNo stays -1 until the reward arrives. The grant then saves the
// lock's key, commits flower 8 and closes the panel, and the reload shows that the key is honoured
// later.
TEST_F(Bouquet, AVideoLockPreviewsInEveryStepAndAGrantOpensItForGood) {
    Open(0, true);
    Step(1);
    Tap("BouquetFlowerVideoLock_8");
    EXPECT_TRUE(GameConstants::isLockedClicked);
    EXPECT_EQ(GameConstants::flowerNo, -1);
    EXPECT_TRUE(engine().Find("ItemsUnlockPanleOnVedioBtn"));
    // The same two actions are run offline first and online afterwards, so the network state is
    // the only difference between no grant and a grant.
    device().internetReachability = platform::NetworkReachability::NotReachable;
    Tap("WatchVideoBtn");
    FinishVideo();
    Step(0.1);
    EXPECT_EQ(Int("BouquetFlowerVideoLock_8"), 0);  // offline: nothing
    device().internetReachability = platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    Tap("WatchVideoBtn");
    FinishVideo();
    Step(0.1);
    EXPECT_EQ(Int("BouquetFlowerVideoLock_8"), 1);
    EXPECT_EQ(GameConstants::flowerNo, 8);
    EXPECT_FALSE(engine().Find("ItemsUnlockPanleOnVedioBtn"));
    EXPECT_FALSE(engine().Find("BouquetFlowerVideoLock_8"));
    // The paint and bow locks are opened and closed without a grant; the point is that their steps
    // enter the preview as well.
    for (const char* lock : {"BouquetPaintVideoLock_7", "BouquetBowVideoLock_11"}) {
        game->NextFunction();
        Step(1.1);
        Tap(lock);
        EXPECT_TRUE(GameConstants::isLockedClicked) << lock;
        Tap("VideoPanelCrossBtn");
    }
    Load("BouquetDecoration");
    Frames(2);
    EXPECT_FALSE(engine().Find("BouquetFlowerVideoLock_8"));
}

// Staying closes the exit panel and a second tap opens it again. Leaving sends the quit event and
// shows no exit ad, and the hub is loaded one frame later.
TEST_F(Bouquet, BackReportsTheQuitAndLoadsTheHubDirectly) {
    Open();
    Tap("ExitBtn");
    Tap("StayBtn");
    EXPECT_FALSE(engine().Find("ExitPanelBackBtn"));
    Tap("ExitBtn");
    Tap("BackYesBtn");
    EXPECT_EQ(GameConstants::AdCheck, 1);
    EXPECT_EQ(GameConstants::MiniGameScene, 1);
    EXPECT_EQ(CountEvent(R"(Velcrest {"MainSelection":{"BouquetDecorationEvent":"LevelQuit"}})"), 1);
    EXPECT_EQ(Requests("ShowInterstitial", "ExitGamePlay_Ad"), 0);
    Frames(1);
    EXPECT_EQ(Scene(), "EventSelection");
}

// The first ad is due at 1 s and the repeats at 34 s and 67 s. The extra 0.05 s in the first wait
// puts the clock at 34.05 s and then 67.05 s, just past each due time.
TEST_F(Bouquet, TheInPlayAdsComeAtOneSecondThenEveryThirtyThreeUntilCompletion) {
    Open();
    Step(1);
    EXPECT_EQ(Requests("ShowInterstitial", "MiniGames_GamePlay_Start"), 1);
    Step(33.05);
    EXPECT_EQ(Requests("ShowInterstitial", "30Sec_InGameAd"), 1);
    Step(33);
    EXPECT_EQ(Requests("ShowInterstitial", "30Sec_InGameAd"), 2);
    // Skips the first two steps: with two presses already counted, the next one is the completing
    // third.
    game->NextCount = 2;
    game->NextFunction();
    Step(2.6);
    // More than two 33 s intervals, so a repeating timer still running after completion would
    // raise the count.
    Step(70);
    EXPECT_EQ(Requests("ShowInterstitial", "30Sec_InGameAd"), 2);
}

// Pictures and ticks are looked up by item number, so each pair of lists must be equally long.
// Lock names double as saved keys: two locks sharing a name would open together, and that is why
// coin and video locks go into the same set.
TEST_F(Bouquet, EveryItemHasItsPictureAndTickAndLockNamesAreUnique) {
    Open();
    EXPECT_EQ(game->flowerImage.size(), 12u);
    EXPECT_EQ(game->colorImages.size(), 12u);
    EXPECT_EQ(game->bowImages.size(), 16u);
    EXPECT_EQ(game->FlowerObjTicks.size(), 12u);
    EXPECT_EQ(game->ColorObjTicks.size(), 12u);
    EXPECT_EQ(game->bowGridTicks.size(), 16u);
    std::set<std::string> names;
    int locks = 0;
    for (auto* lock : engine().FindObjectsOfType<LevelLockScript>(true)) {
        ++locks;
        EXPECT_TRUE(names.insert(lock->gameObject()->name).second) << lock->gameObject()->name;
        EXPECT_GE(lock->_CoinToUnlock, 100);
        EXPECT_LE(lock->_CoinToUnlock, 200);
    }
    for (auto* lock : engine().FindObjectsOfType<DestroyableRewardedAdCaller_TQ>(true)) {
        ++locks;
        EXPECT_TRUE(names.insert(lock->gameObject()->name).second) << lock->gameObject()->name;
    }
    EXPECT_EQ(locks, 12);
}

}  // namespace
}  // namespace game::testing
