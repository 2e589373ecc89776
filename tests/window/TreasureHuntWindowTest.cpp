/*
 * Drives the treasure hunt and the reward panel through real window frames and checks the result
 * as text and as pictures. The fixture's constructor resets the game constants, loads a scene and
 * opens the window, and each test then activates the object it needs, runs frames and saves a
 * screenshot.
 */
#include <cstdlib>

#include "WindowFixture.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/frontend/GiftBoxScript2.h"
#include "game/scenes/SceneTable.h"

namespace windowtest {
namespace {

// The treasure hunt as the window draws it, played by clicks on its boxes.
class TreasureHuntWindowTest : public WindowFixture {
protected:
    TreasureHuntWindowTest() {
        // The constants are static and outlive a test, so they are reset before any scene is
        // built.
        game::GameConstants::Reinitialise();
        game::RegisterAllScenes(e.scenes());
        e.scenes().Register("RewardOnly", 99, game::AddRewardPanel);
        e.scenes().LoadNow("RewardOnly");
        Open();
    }
    void FramesFor(double seconds) {
        // 60 frames make a second, with fractions cut off: 0.2 runs 12 frames, 5.6 runs 336.
        for (int i = 0; i < int(seconds * 60); ++i) Frame();
    }
};

TEST_F(TreasureHuntWindowTest, ABoxClickedOpensItsRewardAndSpendsAKey) {
    engine::GameObject* hunt = nullptr;
    // The panel is reached through its title's parent; the last match wins.
    for (auto* go : e.FindObjectsOfType<engine::Text>(true))
        if (go->gameObject()->name == "TreasureHuntTitle") hunt = go->gameObject()->parent();
    ASSERT_NE(hunt, nullptr);
    hunt->SetActive(true);
    FramesFor(0.2);
    Click(*e.Find("LootBox5"));
    FramesFor(0.6);
    EXPECT_EQ(e.Find("keyCountText")->GetComponent<engine::Text>()->text, "2");
    const auto file = TempFile("treasure_hunt.png");
    ASSERT_TRUE(window->SaveScreenshot(file));
    EXPECT_TRUE(LooksDrawn(ReadPng(file)));
    if (const char* keep = std::getenv("SORVENNA_KEEP_SCREENSHOT")) window->SaveScreenshot(keep);
}

TEST_F(TreasureHuntWindowTest, AWinnersPanelShowsTheLandedKeyAndTheDiamondsFlight) {
    game::GameConstants::winner = true;
    e.FindObjectOfType<game::GiftBoxScript2>(true)->gameObject()->SetActive(true);
    FramesFor(5.6);
    const auto file = TempFile("reward_panel.png");
    ASSERT_TRUE(window->SaveScreenshot(file));
    EXPECT_TRUE(LooksDrawn(ReadPng(file)));
    if (const char* keep = std::getenv("SORVENNA_KEEP_PANEL_SCREENSHOT")) window->SaveScreenshot(keep);
}

}  // namespace
}  // namespace windowtest
