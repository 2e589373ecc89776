/*
 * Checks the level selection from stored progress to the scene that a press loads: which levels
 * open, tick and pulse, when they appear and take presses, where the back button leads and what
 * the hubs' button records. Stored counters have to be written before Open, which loads the scene
 * and fetches the SelectionScript that the helpers read. Timed expectations are bracketed by one
 * step that ends just before the moment and a short one that passes it. The last two tests begin
 * in a hub and work without Open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/minigames/selection/SelectionScript.h"
#include "game/minigames/selection/miniPlaybtn.h"
#include "game/scenes/MiniPlayButton.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

class LevelSelection : public FrontFixture {
protected:
    void Open() {
        // Capture begins before the load so that messages logged while the scene starts are caught
        // too.
        engine::Log::StartCapture();
        Load("BookSelection");
        Frames(1);
        selection = engine().FindObjectOfType<SelectionScript>(true);
        ASSERT_TRUE(selection);
    }
    engine::GameObject* Level(int i) { return selection->SelectionS[size_t(i)].Get(); }
    // A level counts as open only if it has both its activated sprite and full white; either one
    // alone is not enough.
    bool Opened(int i) {
        auto* image = Level(i)->GetComponent<engine::Image>();
        return image->sprite == selection->ActivatedBtns[size_t(i)] && image->color == engine::Color{255, 255, 255, 255};
    }
    bool Pressable(int i) { return Level(i)->GetComponent<engine::Button>()->enabled(); }
    bool Ticked(int i) { return selection->Ticks[size_t(i)]->activeSelf(); }
    SelectionScript* selection = nullptr;
};

// A gameplayCount of n opens levels 0 to n and ticks those below n; cakeScenePlayer ticks level n
// as well. With 2 and 1, levels 0, 1 and 2 are open and ticked. The newest open level pulses,
// unless allPlayed is set, when the pulse starts at level 0 and moves on. Counts outside the
// levels act as the nearest valid one, 5 as 2 and -1 as 0, and are logged.
struct LevelCase {
    int gameplayCount, cakeScenePlayer, allPlayed;
    std::vector<int> open, ticks;
    int pulsing;  // the level pulsing first, at 1.1
    bool logged;  // a stored count outside the levels
};

TEST_F(LevelSelection, StoredProgressOpensTicksAndPulsesTheLevels) {
    const LevelCase cases[] = {
        {0, 0, 0, {0}, {}, 0, false},
        {1, 0, 0, {0, 1}, {0}, 1, false},
        {2, 0, 0, {0, 1, 2}, {0, 1}, 2, false},
        {2, 1, 0, {0, 1, 2}, {0, 1, 2}, 2, false},
        {2, 1, 1, {0, 1, 2}, {0, 1, 2}, 0, false},
        {0, 1, 0, {0}, {0}, 0, false},  // a cake played with nothing opened ticks level 0, as stored
        {5, 0, 0, {0, 1, 2}, {0, 1}, 2, true},
        {-1, 0, 0, {0}, {}, 0, true},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.gameplayCount) + "," + std::to_string(c.cakeScenePlayer) + "," +
                     std::to_string(c.allPlayed));
        Launch();
        engine::Prefs::SetInt("GameplayCount", c.gameplayCount);
        engine::Prefs::SetInt("CakeScenePlayer", c.cakeScenePlayer);
        engine::Prefs::SetInt("isAllLevelPlayed", c.allPlayed);
        Open();
        EXPECT_EQ(engine::Log::Contains("is no level", engine::LogLevel::Error), c.logged);
        EXPECT_EQ(Int("GameplayCount"), c.gameplayCount);  // the stored value is kept
        // At 4.4 seconds the levels have all appeared, presses have been accepted since 3.3, and
        // the first pulse stands at its peak of 1.1.
        Step(4.4);
        for (int i = 0; i < SelectionScript::kLevels; ++i) {
            const bool open = std::find(c.open.begin(), c.open.end(), i) != c.open.end();
            const bool ticked = std::find(c.ticks.begin(), c.ticks.end(), i) != c.ticks.end();
            EXPECT_EQ(Opened(i), open) << i;
            EXPECT_EQ(Pressable(i), open) << i;
            EXPECT_EQ(Ticked(i), ticked) << i;
            EXPECT_NEAR(Level(i)->localScale().x, i == c.pulsing ? 1.1f : 1.0f, 0.01f) << i;
        }
        // With everything played the pulse travels from level to level, so level 0 has to be back
        // at 1.0 when level 1 peaks. Otherwise the same level beats again every 2.2 seconds.
        if (c.allPlayed) {
            Step(2.15);  // level 0's beat ends, level 1's has grown
            EXPECT_NEAR(Level(1)->localScale().x, 1.1f, 0.01f);
            EXPECT_NEAR(Level(0)->localScale().x, 1.0f, 0.01f);
        } else {
            Step(2.2);  // the next beat of the same pulse
            EXPECT_NEAR(Level(c.pulsing)->localScale().x, 1.1f, 0.01f);
        }
    }
}

TEST_F(LevelSelection, KeysAreCreatedAndTheLevelsComeIn1_1SecondsApartPressableFrom3_3) {
    Open();
    EXPECT_TRUE(engine::Prefs::HasKey("GameplayCount"));
    EXPECT_TRUE(engine::Prefs::HasKey("playScenCount"));
    // HaveToLoadAd is not set in this test, so the visit must not ask for an ad.
    EXPECT_EQ(Requests("ShowInterstitial", "SelectionScene_Ad"), 0);
    EXPECT_TRUE(Level(0)->activeSelf());
    EXPECT_FALSE(Level(1)->activeSelf());
    Step(1.1);
    EXPECT_TRUE(Level(1)->activeSelf());
    EXPECT_FALSE(Level(2)->activeSelf());
    Step(1.1);
    EXPECT_TRUE(Level(2)->activeSelf());
    // Each level's appearance plays the sound once, at 0, 1.1 and 2.2 seconds.
    EXPECT_EQ(selection->tapsound->requests.size(), 3u);
    // Level 0 has been visible from the start but stays locked until 1.1 seconds after the last
    // level has come in.
    EXPECT_FALSE(Pressable(0));
    Step(1.1);
    EXPECT_TRUE(Pressable(0));
    // With no stored progress only level 0 is open, so level 1 stays locked even after the show
    // has ended.
    EXPECT_FALSE(Pressable(1));
}

TEST_F(LevelSelection, AfterACompletionEveryVisitAsksForItsAd) {
    GameConstants::HaveToLoadAd = 1;
    Open();
    EXPECT_EQ(Requests("ShowInterstitial", "SelectionScene_Ad"), 1);
    // The flag is not used up by the first visit: a second load without setting it again raises
    // the count from 1 to 2.
    Load("BookSelection");
    Frames(1);
    EXPECT_EQ(Requests("ShowInterstitial", "SelectionScene_Ad"), 2);
}

// The expected playScenCount names the level after the pressed one and wraps round: level 0 stores
// 1, level 1 stores 2, level 2 stores 0.
struct PlayCase {
    int level;
    const char* scene;
    int played;
};

TEST_F(LevelSelection, ALevelsPressLocksTheOthersAndLoadsItsGameAfterItsJingle) {
    const PlayCase cases[] = {{0, "Invitation card", 1}, {1, "BouquetDecoration", 2}, {2, "Cakedecoration", 0}};
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.scene);
        Launch();
        // A count of 2 opens all three levels, so each case has a button that can be pressed.
        engine::Prefs::SetInt("GameplayCount", 2);
        // Starts at 7, a value no press stores, so the check shows that the count is set outright
        // and not raised by one.
        engine::Prefs::SetInt("playScenCount", 7);
        Open();
        // Just past 3.3 seconds, when the open levels begin to take presses.
        Step(3.4);
        Tap("Level_" + std::to_string(c.level));
        for (int i = 0; i < SelectionScript::kLevels; ++i) EXPECT_FALSE(Pressable(i));
        EXPECT_TRUE(selection->sceneNameSound[size_t(c.level)]->isPlaying());
        EXPECT_EQ(Int("playScenCount"), c.played);
        EXPECT_EQ(selection->Scene_Name, c.scene);
        // An accepted call would store 1, as the first case shows, so the counts 2 and 0 of the
        // other two cases reveal whether it was ignored.
        selection->PlaySceneinvitation("Invitation card");  // a second press does nothing
        EXPECT_EQ(Int("playScenCount"), c.played);
        // Ends just short of the load, which comes about 1.5 seconds after the press; the 0.1 step
        // below crosses it.
        Step(1.45);
        EXPECT_EQ(Scene(), "BookSelection");
        Step(0.1);
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_EQ(GameConstants::ScenetoLoad, c.scene);
    }
}

struct BackCase {
    int origin;
    const char* scene;
};

TEST_F(LevelSelection, BackGoesByTheOriginHalfASecondAfterItsTap) {
    // Origins 0 to 2 each have their own hub and disregard ScenetoLoad. Origin 7 matches none of
    // them, and the scene expected is the one ScenetoLoad holds.
    const BackCase cases[] = {{0, "MainSelection"}, {1, "Starvane"}, {2, "Multi-Starvane"}, {7, "MainMenuOrlen"}};
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.origin);
        Launch();
        Open();
        // Set after the scene has started, so the script has to read both values at the tap or
        // later, not when it loads.
        GameConstants::FromWhichScene = c.origin;
        GameConstants::ScenetoLoad = "MainMenuOrlen";
        Tap("BackBtn");
        EXPECT_EQ(selection->tapsound->requests.size(), 2u);  // the first level's show, then the tap
        Tap("BackBtn");  // once only
        Step(0.45);
        EXPECT_EQ(Scene(), "BookSelection");
        Step(0.1);
        EXPECT_EQ(Scene(), c.scene);
    }
}

struct OriginCase {
    const char* from;
    int origin;
};

TEST_F(LevelSelection, TheMiniGamesButtonRecordsItsHubAndOpensTheSelection) {
    const OriginCase cases[] = {{"MainSelection", 0}, {"Starvane", 1}, {"Multi-Starvane", 2}, {"EventSelection", 5}};
    for (const OriginCase& c : cases) {
        SCOPED_TRACE(c.from);
        Launch();
        // Preset to 5, so the EventSelection case shows the value left as it was, while the three
        // other hubs must overwrite it.
        GameConstants::FromWhichScene = 5;
        // Set to true so that the press can be seen to stop the timer.
        GameConstants::isTimerRunning = true;
        Load(c.from);
        engine::GameObject* button = engine().Find("miniPlaybtn");
        ASSERT_NE(button, nullptr);
        Frames(1);
        // The contests ask for the game's own privacy consent first.
        if (engine::GameObject* accept = engine().Find("AcceptPolicyBtn"); accept && accept->activeInHierarchy()) {
            Tap(accept->Path());
            Frames(1);
        }
        // The free-mode description closes itself before the HUD takes presses.
        for (int i = 0; i < 2000 && engine().Find("DescriptionFreeModePanel") &&
                        engine().Find("DescriptionFreeModePanel")->activeInHierarchy();
             ++i)
            Frames(1);
        Tap(button->Path());
        EXPECT_FALSE(GameConstants::isTimerRunning);
        EXPECT_EQ(GameConstants::FromWhichScene, c.origin);
        Frames(1);
        EXPECT_EQ(Scene(), "BookSelection");
    }
}

TEST_F(LevelSelection, TheButtonsIconGoesEmptyAtSixSecondsThenCyclesEverySixPointThree) {
    Load("EventSelection");
    Frames(1);
    auto* mini = engine().FindObjectOfType<miniPlaybtn>(true);
    ASSERT_TRUE(mini);
    auto* image = mini->gameObject()->GetComponent<engine::Image>();
    // Ends at 5.95 seconds, with the icon still showing. The next steps reach 6.05, where it is
    // empty, and 6.35, where icon 0 has come in at 6.3.
    Step(5.95);
    EXPECT_NE(image->sprite, mini->emptyicon);
    Step(0.1);
    EXPECT_EQ(image->sprite, mini->emptyicon);
    Step(0.3);
    EXPECT_EQ(image->sprite, mini->icons[0]);
    EXPECT_EQ(mini->iconparticle->requests.size(), 1u);
    Step(6.3);
    EXPECT_EQ(image->sprite, mini->icons[1]);
    // Two more changes after icon 1 lead back to icon 0, which fits a list of three icons.
    Step(12.6);
    EXPECT_EQ(image->sprite, mini->icons[0]);  // round again
    // With no icons it shows the empty one and says so once.
    engine::Log::StartCapture();
    mini->icons.clear();
    // Covers three full cycles, so a message repeated on each one would be counted three times.
    Step(18.9);
    EXPECT_EQ(image->sprite, mini->emptyicon);
    int said = 0;
    // Each matching line adds one, since the comparison converts to 0 or 1.
    for (const auto& line : engine::Log::TakeCaptured()) said += line.text.find("has no icons") != std::string::npos;
    EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace game::testing
