/*
 * Takes the cake scene through its five steps: cake, cream, flowers, top item and tray.
 * CakeFixture opens it and the tests tap items or call the controller directly, which gets past
 * locks and unpainted cream. The controller's CakeNo is the cake on show and picks the layers of
 * later steps, while GameConstants::cakeNo is the committed one; a preview makes them differ. Each
 * Next press opens the following grid, and the fifth completes the level. Statics and Prefs
 * outlive a scene, so several tests set them on purpose before or during a visit.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/core/DestroyableRewardedAdCaller_TQ.h"
#include "game/core/LevelLockScript.h"
#include "tests/game/minigames/CakeFixture.h"

namespace game::testing {
namespace {

using Cake = CakeFixture;

// The statics are dirtied before Open, so the -1 and the false below come from the start's reset.
// Next begins at scale 0 and stays there until something is chosen.
TEST_F(Cake, StartsCleanWithTheFirstGridSlidingInAndNextShrunk) {
    GameConstants::cakeNo = GameConstants::trayNo = 4;
    cakeDecorationScript::isCreamTime = true;
    Open(250);
    EXPECT_EQ(GameConstants::EventName, "Cake");
    for (int choice : {GameConstants::cakeNo, GameConstants::CreamNo, GameConstants::flowerno, GameConstants::itemNo,
                       GameConstants::trayNo})
        EXPECT_EQ(choice, -1);
    EXPECT_EQ(game->CakeNo + game->countmask + game->CountGrid + game->EffectCount + game->NextCount, 0);
    EXPECT_FALSE(cakeDecorationScript::isCreamTime);
    EXPECT_TRUE(engine::Log::Contains("liner", engine::LogLevel::Warning));
    EXPECT_EQ(TextOf("CoinsText"), "250");
    Step(1);
    EXPECT_EQ(game->Grids[0]->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(NextScale(), 0);
    EXPECT_EQ(Requests("ShowInterstitial", "MiniGames_GamePlay_Start"), 1);
    // One second has already run, so this ends at 34.05 s, just past the first repeat at 1 + 33 s.
    Step(33.05);
    EXPECT_EQ(Requests("ShowInterstitial", "30Sec_InGameAd"), 1);
}

// Unlike the flowers, a cake does not hold Next back: the slide is checked at 0.6 s, and Next is
// fully grown 1.1 s after the tap.
TEST_F(Cake, ACakeMovesInAndItsCommitGrowsNext) {
    Open();
    Step(1);
    Tap("Sponge_1");
    EXPECT_EQ(GameConstants::cakeNo, 1);
    EXPECT_EQ(game->TrigerdValue, 218);  // bound beside the cake's choice
    EXPECT_EQ(game->CakeNo, 1);
    EXPECT_TRUE(Ticked("Sponge_1"));
    Step(0.6);
    EXPECT_NEAR(game->cakes[1]->localPosition().x, 0, 1e-3);
    EXPECT_NEAR(game->cakes[1]->localPosition().y, 270, 1e-3);
    Step(0.5);
    EXPECT_NEAR(NextScale(), 1.2f, 1e-3);
    // Changing the cake hides the one before it; two cakes on show would overlap at the same spot.
    Pick("Sponge_0");
    EXPECT_FALSE(game->cakes[1]->activeSelf());
    EXPECT_TRUE(game->cakes[0]->activeSelf());
    EXPECT_FALSE(Ticked("Sponge_1"));
}

// A cake preview moves CakeNo and the tick, because the layers depend on the cake on show, but
// leaves cakeNo alone. The cross goes back to the committed cake and grows Next again. With none
// committed there is no cake to go back to, so cake 2 stays on show and Next stays at 0.
TEST_F(Cake, ALockedCakesPreviewMovesTickAndCakeNoAndTheCrossRestores) {
    for (bool committed : {true, false}) {
        SCOPED_TRACE(committed ? "a cake committed" : "none committed");
        Launch();
        Open(0);
        Step(1);
        if (committed) Pick("Sponge_0", 1.2);
        Tap("CakeSpongeLock_2");
        EXPECT_TRUE(GameConstants::isLockedClicked);
        EXPECT_EQ(game->CakeNo, 2);
        EXPECT_TRUE(Ticked("Sponge_2"));
        EXPECT_EQ(GameConstants::cakeNo, committed ? 0 : -1);
        Step(0.5);
        // Next shrinks away during the preview; in the first case it had already grown for
        // Sponge_0.
        EXPECT_LT(NextScale(), 0.01f);
        Step(1);
        Tap("CrossBtn");
        EXPECT_TRUE(engine::Log::Contains("GirdCount=0"));
        EXPECT_FALSE(GameConstants::isLockedClicked);
        EXPECT_EQ(game->CakeNo, committed ? 0 : 2);
        EXPECT_EQ(game->cakes[2]->activeSelf(), !committed);
        Step(1.1);
        EXPECT_NEAR(NextScale(), committed ? 1.2f : 0, 1e-3);
    }
}

TEST_F(Cake, ACreamShowsTheHintHidesItsGridAndLeavesNextToThePainting) {
    // Cake by cake: the areas it needs; cake 4 keeps the value it had.
    const int expected[] = {159, 218, 189, 175, 175};
    // The loop has to run in cake order: cake 4 sets no value of its own, and the 175 expected for
    // it is what cake 3 left behind.
    Open();
    for (int cake = 0; cake < 5; ++cake) {
        SCOPED_TRACE(cake);
        game->CakeNo = cake;
        // Choosing a cream hides this grid, so it is shown again for each cake; without that the
        // check below would pass from the second cake on without proving anything.
        game->Grids[1]->SetActive(true);
        const int clicks = Plays(game->ClickSounds), effects = game->EffectCount;
        game->CreamSelection(2);
        EXPECT_EQ(game->TrigerdValue, expected[cake]);
        EXPECT_TRUE(game->Indicater->activeSelf());
        EXPECT_TRUE(cakeDecorationScript::isCreamTime);
        EXPECT_TRUE(game->Creams[size_t(cake)]->activeSelf());
        EXPECT_EQ(Cream(cake).sprite.name, "cake/cream_2");
        EXPECT_FALSE(game->Grids[1]->activeSelf());
        EXPECT_EQ(GameConstants::CreamNo, 2);
        EXPECT_EQ(Plays(game->ClickSounds), clicks + 1);
        EXPECT_EQ(game->EffectCount, effects);  // the cream's click is outside the sound rule
    }
    Step(1.5);
    // Five creams have been chosen and Next is still flat: in this step it waits for the painting
    // to finish, not for the choice.
    EXPECT_EQ(NextScale(), 0);
    // CakeNo is still 4 here, so the value stays at 175; switching to cake 1 gives 218.
    game->ShowTrigerdValue();
    EXPECT_EQ(game->TrigerdValue, 175);
    game->CakeNo = 1;
    game->ShowTrigerdValue();
    EXPECT_EQ(game->TrigerdValue, 218);
    // This is the call that grows Next without an item being chosen.
    game->ActivatecakeBtns();
    Step(1.05);
    EXPECT_NEAR(NextScale(), 1.2f, 1e-3);
}

// Runs through the last three steps with cake 0. The flower and top item layers are read at index
// 0 because those lists go by cake, not by item.
TEST_F(Cake, TheLaterStepsShowTheirLayers) {
    Open();
    ToCreamStep(0);
    game->NextFunction();  // as if painted
    Step(1.1);
    // Flowers: the growth waits for the show.
    Tap("CakeFlowers_2");
    EXPECT_EQ(GameConstants::flowerno, 2);
    EXPECT_TRUE(Ticked("CakeFlowers_2"));
    // One frame before the flowers' 0.4 s show ends, about 0.383 s after the tap. Next begins its
    // growth only after that.
    Step(0.4 - 1.0 / 60);
    EXPECT_LT(NextScale(), 0.01f);
    Step(1.1);
    EXPECT_NEAR(NextScale(), 1.2f, 1e-3);
    EXPECT_NEAR(game->flowers[0]->localScale().x, 1, 1e-3);
    PressNext();
    // The top item grows on y, its effect where it is.
    Tap("Topper_1");
    // The top item rises from its base: y grows from 0 while x is 1 from the start.
    EXPECT_LT(game->topItem[0]->localScale().y, 0.5f);  // from 0, a step of its 0.4 s in
    EXPECT_EQ(game->topItem[0]->localScale().x, 1);
    EXPECT_EQ(game->topitemEffect->gameObject()->position(), game->topItem[0]->position());
    EXPECT_FALSE(game->topitemEffect->requests.empty());
    Step(0.45);
    EXPECT_NEAR(game->topItem[0]->localScale().y, 1, 1e-3);
    EXPECT_EQ(GameConstants::itemNo, 1);
    Step(1);
    PressNext();
    // The tray's particle plays even in a preview; the cross with no tray hides it.
    const int particles = Particles();
    // The particle total was read before this tap, so the one extra play belongs to the preview.
    // No tray has been committed, so the cross has nothing to bring back.
    Tap("CakeTrayLock_2");
    EXPECT_TRUE(game->Tray->activeSelf());
    EXPECT_EQ(Particles(), particles + 1);
    Step(1.5);
    Tap("CrossBtn");
    EXPECT_TRUE(engine::Log::Contains("GirdCount=4"));
    EXPECT_FALSE(game->Tray->activeSelf());
    Pick("TrayItem_1");
    EXPECT_TRUE(game->Tray->activeSelf());
    EXPECT_EQ(GameConstants::trayNo, 1);
    EXPECT_NEAR(NextScale(), 1.2f, 1e-3);
}

// If the cream counted as well, the flowers would be the third commit and the topper the fourth, a
// plain click. The effect clip on the topper therefore proves that the cream was left out.
TEST_F(Cake, TheSoundRuleCountsCakeFlowerTopAndTrayButNotTheCream) {
    Open();
    ToCreamStep(0);  // the 1st: a click
    Tap("Cream_0");
    EXPECT_EQ(game->EffectCount, 1);
    game->NextFunction();
    Step(1.1);
    Pick("CakeFlowers_0");  // the 2nd: a click
    PressNext();
    const int effects = Plays(game->EffectSounds);
    Tap("Topper_0");  // the 3rd: an effect clip
    EXPECT_EQ(game->EffectCount, 3);
    EXPECT_EQ(Plays(game->EffectSounds), effects + 1);
}

// in and out are the grids that open and close. outSlides is false where the closing grid is
// hidden without being moved back down to -1288.
struct NextCase {
    int press;  // 1 to 4
    int in, out;
    bool outSlides;
    bool click;  // else a particle and an effect clip
};

// The second press, from cream to flowers, celebrates the finished painting with a particle and an
// effect clip; the other three play the button click. The fourth press hides grid 3 where it
// stands.
TEST_F(Cake, EachNextPressOpensTheNextStep) {
    const NextCase cases[] = {{1, 1, 0, true, true}, {2, 2, 1, true, false}, {3, 3, 2, true, true}, {4, 4, 3, false, true}};
    Open();
    Step(1);
    for (const NextCase& c : cases) {
        SCOPED_TRACE(c.press);
        // Read before the press, since a grid that does not slide has to keep exactly this height.
        const float outY = game->Grids[size_t(c.out)]->localPosition().y;
        const int clicks = int(game->BtnClick->requests.size()), effects = Plays(game->EffectSounds), particles = Particles();
        game->NextFunction();
        EXPECT_EQ(game->CountGrid, c.press);
        EXPECT_EQ(game->NextCount, c.press);
        EXPECT_TRUE(game->Grids[size_t(c.in)]->activeSelf());
        EXPECT_FALSE(game->Grids[size_t(c.out)]->activeSelf());
        EXPECT_EQ(int(game->BtnClick->requests.size()) - clicks, c.click ? 1 : 0);
        EXPECT_EQ(Plays(game->EffectSounds) - effects, c.click ? 0 : 1);
        EXPECT_EQ(Particles() - particles, c.click ? 0 : 1);
        // Called at once, while Next is shrinking. If it counted, one double tap would skip a
        // step.
        game->NextFunction();  // during the shrink: ignored
        EXPECT_EQ(game->NextCount, c.press);
        Step(1.05);
        EXPECT_EQ(game->Grids[size_t(c.in)]->localPosition().y, 0);
        EXPECT_EQ(game->Grids[size_t(c.out)]->localPosition().y, c.outSlides ? -1288 : outY);
    }
}

// The saved flag, the ad, the particles and the sound come with the press itself. The play key,
// the target scene and the event follow after 2 s, and the end panel within half a second more.
TEST_F(Cake, TheLastNextCompletesTheLevelOnce) {
    Open();
    Step(1);
    // Stands for four presses already made, so the next call is the fifth. The tray grid is shown
    // by hand because no press has opened it.
    game->NextCount = game->CountGrid = 4;
    game->Grids[4]->SetActive(true);
    GameConstants::ScenetoLoad = "Untouched";
    game->NextFunction();
    EXPECT_FALSE(game->Grids[4]->activeSelf());
    EXPECT_EQ(Int("isAllLevelPlayed"), 1);
    EXPECT_EQ(Requests("ShowInterstitial", "CakeDeco_LevelComplete_Ad"), 1);
    EXPECT_TRUE(game->FinalParticles->activeSelf());
    EXPECT_TRUE(game->CelebrationSound->isPlaying());
    EXPECT_TRUE(game->MainCake->GetComponent<engine::Animator>()->enabled());
    // Looks on both sides of the 2 s delay: nothing saved at 1.95 s, saved by 2.05 s.
    Step(1.95);
    EXPECT_EQ(Int("CakeScenePlayer"), 0);
    Step(0.1);
    EXPECT_EQ(Int("CakeScenePlayer"), 1);
    EXPECT_EQ(GameConstants::ScenetoLoad, "EventSelection");
    const char* complete = R"(Velcrest {"MainSelection":{"CakeDecorationEvent":"LevelComplete"}})";
    EXPECT_EQ(CountEvent(complete), 1);
    EXPECT_FALSE(engine().Find("LevelCompletePanel"));
    Step(0.5);
    EXPECT_EQ(GameConstants::HaveToLoadAd, 1);
    EXPECT_TRUE(engine().Find("LevelCompletePanel"));
    EXPECT_FALSE(engine().Find("adsmanager"));
    // Taken after completion. The 60 s that follow are longer than a 33 s interval, so an in-play
    // ad timer still running would change it.
    const int inPlay = Requests("ShowInterstitial", "30Sec_InGameAd");
    game->NextFunction();  // a sixth press only counts
    Step(60);
    EXPECT_EQ(CountEvent(complete), 1);
    EXPECT_EQ(Requests("ShowInterstitial", "30Sec_InGameAd"), inPlay);
}

struct ScrollCase {
    const char* name;
    int step;
    const char* right;
    const char* left;
    int presses;  // accepted right presses from x 0
};

// Taps to the right move 100 units each, so 7 accepted taps leave the creams at -700 and the
// eighth is refused. To the left the content moves only from below 0, where the bouquet's grids
// still take one tap at 0.
TEST_F(Cake, EachScrollStopsOneStepPastItsBoundAndGoesLeftOnlyBelowZero) {
    const ScrollCase cases[] = {
        {"creams", 1, "creemrightContent_CreamGrid", "creemLeftContent_CreamGrid", 7},
        {"flowers", 2, "flowerRightContent_FlowerGrid", "flowerLeftContent_FlowerGrid", 10},
        {"top items", 3, "TopRightContent_TopGrid", "TopLeftContent_TopGrid", 8},
        {"trays", 4, "TrayRightContent_TrayGrid", "TrayLeftContent_TrayGrid", 8},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        Launch();
        Open();
        Step(1);
        for (int s = 0; s < c.step; ++s) {
            game->NextFunction();
            Step(1.1);
        }
        // The four contents are separate fields, so the step number picks the one to watch.
        engine::GameObject* content = c.step == 1 ? game->CreamContent.Get() : c.step == 2 ? game->FlowerContent.Get()
                                      : c.step == 3                         ? game->ToyContent.Get()
                                                                            : game->TrayContent.Get();
        Tap(c.left);  // at x 0: nothing
        EXPECT_EQ(content->localPosition().x, 0);
        // One tap more than can be accepted; the position after the loop shows that it moved
        // nothing.
        for (int i = 0; i < c.presses + 1; ++i) {
            Tap(c.right);
            Step(0.6);
        }
        EXPECT_NEAR(content->localPosition().x, -100.0f * float(c.presses), 1e-3);
        Tap(c.left);
        Step(0.6);
        EXPECT_NEAR(content->localPosition().x, -100.0f * float(c.presses - 1), 1e-3);
    }
}

// Buys twice to compare the steps. The cake costs 100 of 300 and its commit grows Next; the cream
// commits and opens the painting, and Next stays at 0 until that is done.
TEST_F(Cake, ACoinLockBuyCommitsAndInTheCreamStepLeavesNextToThePainting) {
    Open(300);
    Step(1);
    Tap("CakeSpongeLock_2");
    Step(1.5);
    EXPECT_EQ(TextOf("Points"), "100");
    Tap("parchseBtn");
    EXPECT_EQ(Int("TotalCoins"), 200);
    EXPECT_EQ(Int("CakeSpongeLock_2"), 1);
    EXPECT_EQ(GameConstants::cakeNo, 2);
    EXPECT_EQ(game->CoinBarPos->name, "Sponge_2");
    EXPECT_EQ(TextOf("CoinsText"), "200");
    Step(1.1);
    EXPECT_NEAR(NextScale(), 1.2f, 1e-3);
    EXPECT_FALSE(engine().Find("CakeSpongeLock_2"));
    PressNext();
    // The cream step shows no preview; the exact price leaves nothing.
    Tap("CakeCreamLock_6");
    EXPECT_TRUE(GameConstants::isLockedClicked);
    EXPECT_FALSE(cakeDecorationScript::isCreamTime);
    EXPECT_EQ(Checker::instance->lock_script->gameObject()->name, "CakeCreamLock_6");
    Step(1.5);
    // The coins are raised while the panel is already open, so the buy has to read the saved total
    // at the tap. The price is 300, and an exact match leaves 0.
    engine::Prefs::SetInt("TotalCoins", 300);
    Tap("parchseBtn");
    EXPECT_EQ(Int("TotalCoins"), 0);
    EXPECT_EQ(GameConstants::CreamNo, 6);
    EXPECT_TRUE(cakeDecorationScript::isCreamTime);
    Step(1);
    EXPECT_EQ(NextScale(), 0);
    // The coin fly's text, then plain decimal from the next frame.
    game->ShowHeartDetectionAnim();
    EXPECT_EQ(TextOf("CoinsText"), "00");
    Frames(1);
    EXPECT_EQ(TextOf("CoinsText"), "0");
}

// A refused buy charges nothing. The video adds 100 to the 99 coins, and closing the panel leaves
// the preview flag set; it takes the cross to end it.
TEST_F(Cake, TooFewCoinsShowTheScenesPanelAndKeepThePreviewUntilTheCross) {
    Open(99, true);
    Step(1);
    Tap("CakeSpongeLock_2");
    Step(1.5);
    Tap("parchseBtn");
    EXPECT_TRUE(engine::Log::Contains("Not Enough Coin"));
    EXPECT_TRUE(engine().Find("NeedMoreCoinspanle"));
    ASSERT_FALSE(device().vibrations.empty());
    EXPECT_EQ(device().vibrations.back().milliseconds, 50);
    EXPECT_EQ(Int("TotalCoins"), 99);
    Tap("GetCoinsBtn");
    FinishVideo();
    Step(0.2);
    EXPECT_EQ(Int("TotalCoins"), 199);
    Tap("NeedMoreCoinsCloseBtn");
    EXPECT_FALSE(engine().Find("NeedMoreCoinspanle"));
    EXPECT_TRUE(GameConstants::isLockedClicked);
    Tap("CrossBtn");
    EXPECT_FALSE(GameConstants::isLockedClicked);
}

// In the cream step a lock opens its panel but must not open the painting, or the player could
// paint with a cream not yet earned. isCreamTime therefore turns true only with the grant, which
// also commits cream 5.
TEST_F(Cake, AVideoLockOpensItsPanelInEveryStepAndAGrantedCreamStartsPainting) {
    Open(0, true);
    ToCreamStep(0);
    Tap("CakeCreamVideoLock_5");
    EXPECT_TRUE(GameConstants::isLockedClicked);
    EXPECT_FALSE(cakeDecorationScript::isCreamTime);  // no preview in the cream step
    ASSERT_TRUE(engine().Find("ItemsUnlockPanleOnVedioBtn"));
    Tap("WatchVideoBtn");
    FinishVideo();
    Step(0.1);
    EXPECT_EQ(Int("CakeCreamVideoLock_5"), 1);
    EXPECT_EQ(GameConstants::CreamNo, 5);
    EXPECT_TRUE(cakeDecorationScript::isCreamTime);
    EXPECT_FALSE(engine().Find("ItemsUnlockPanleOnVedioBtn"));
}

// Leaving sends one quit event and asks for no exit ad; the hub is the current scene one frame
// after the confirmation.
TEST_F(Cake, BackReportsTheQuitAndLoadsTheHubDirectly) {
    Open();
    Tap("ExitBtn");
    Tap("BackYesBtn");
    EXPECT_EQ(GameConstants::AdCheck, 1);
    EXPECT_EQ(GameConstants::MiniGameScene, 1);
    EXPECT_EQ(CountEvent(R"(Velcrest {"MainSelection":{"CakeDecorationEvent":"LevelQuit"}})"), 1);
    EXPECT_EQ(Requests("ShowInterstitial", "ExitGamePlay_Ad"), 0);
    Frames(1);
    EXPECT_EQ(Scene(), "EventSelection");
}

// Cakes run from 0 to 4, so 5 is the first number refused. A bad item and a bad cake are separate
// checks: cream 0 and flower 0 are valid, but with CakeNo at 9 there is no layer to show them on,
// so nothing is committed.
TEST_F(Cake, BadItemNumbersAndCakesPastTheArraysAreLoggedAndChangeNothing) {
    Open();
    game->CakeSelection(5);
    game->topITemsSelectionFunction(7);
    game->TrayFunction(-1);
    game->CakeNo = 9;
    game->CreamSelection(0);
    game->FlowerFunction(0);
    EXPECT_EQ(GameConstants::cakeNo, -1);
    EXPECT_EQ(GameConstants::itemNo, -1);
    EXPECT_EQ(GameConstants::trayNo, -1);
    EXPECT_EQ(GameConstants::CreamNo, -1);
    EXPECT_EQ(GameConstants::flowerno, -1);
    EXPECT_FALSE(cakeDecorationScript::isCreamTime);
    // Emptied by hand; the buy has to log the missing lock and go no further.
    Checker::instance->lock_script = nullptr;
    Checker::instance->Onclick4();
    for (const char* line : {"has no cake 5", "has no top item 7", "has no tray -1", "no pictures for cake 9",
                             "The cake's buy has no lock to act on"})
        EXPECT_TRUE(engine::Log::Contains(line, engine::LogLevel::Error)) << line;
}

// A lock's name is also its key in Prefs. The set holds coin and video locks together, so a clash
// between the two kinds is found too, and the "Cake" prefix on coin locks keeps them apart from
// the bouquet's keys.
TEST_F(Cake, LockNamesAreUniqueAndPricedFromTheTable) {
    Open();
    std::set<std::string> names;
    for (auto* lock : engine().FindObjectsOfType<LevelLockScript>(true)) {
        EXPECT_TRUE(names.insert(lock->gameObject()->name).second) << lock->gameObject()->name;
        EXPECT_TRUE(lock->_CoinToUnlock == 100 || lock->_CoinToUnlock == 200 || lock->_CoinToUnlock == 300);
        EXPECT_EQ(lock->gameObject()->name.rfind("Cake", 0), 0u);
    }
    for (auto* lock : engine().FindObjectsOfType<DestroyableRewardedAdCaller_TQ>(true))
        EXPECT_TRUE(names.insert(lock->gameObject()->name).second) << lock->gameObject()->name;
    EXPECT_EQ(names.size(), 13u);
}

}  // namespace
}  // namespace game::testing
