#include "WindowFixture.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/scenes/ContestCategories.h"
#include "game/scenes/ContestScene.h"
#include "game/scenes/SceneTable.h"

namespace windowtest {
namespace {

constexpr const char* kHub = "EventSelection";

// The game's own scenes as a player sees them in the window: drawn, and played by clicks.
class GameScenesWindowTest : public WindowFixture {
protected:
    GameScenesWindowTest() {
        game::GameConstants::Reinitialise();
        game::RegisterAllScenes(e.scenes());
    }

    void Start(std::string_view scene) {
        e.scenes().LoadNow(scene);
        Open();
        FramesFor(1.2);  // what a scene sets up in its first second
    }
    void FramesFor(double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) Frame();
    }
    // Frames until the scene is on, for at most `seconds` of game time.
    bool FramesUntilScene(std::string_view scene, double seconds) {
        for (int i = 0; i < int(seconds * 60) && e.scenes().activeSceneName() != scene; ++i) Frame();
        return e.scenes().activeSceneName() == scene;
    }

    // The active object of this name once a click at its centre would reach it (nothing
    // covers it, it has grown from zero scale), within `seconds` of frames; else null.
    engine::GameObject* Pressable(const std::string& name, double seconds) {
        for (int i = 0; i <= int(seconds * 60); ++i, Frame())
            if (engine::GameObject* go = e.Find(name)) {
                engine::GameObject* hit = e.events().HitTest(e.events().ScreenPositionOf(*go)).target;
                if (hit && (hit == go || hit->IsChildOf(go))) return go;
            }
        return nullptr;
    }
    bool Showing(const std::string& name) { return e.Find(name) != nullptr; }

    // The player's way in: the hub's multiplayer button, then the loader.
    void ReachTheContestFromTheHub() {
        Start(kHub);
        engine::GameObject* multiplayer = Pressable("MultiplayerBtn", 5);
        ASSERT_NE(multiplayer, nullptr);
        Click(*multiplayer);
        ASSERT_TRUE(FramesUntilScene(game::kContestSceneName, 20)) << "still in " << e.scenes().activeSceneName();
    }

    // A first launch: the game's privacy panel over the intro, accepted first; then the
    // versus intro (its start button), which leads straight to the dressing.
    void PlayToTheDressing() {
        ASSERT_TRUE(Showing("PPPanel")) << "a first launch opens the contest on the privacy panel";
        engine::GameObject* accept = Pressable("AcceptPolicyBtn", 2);
        ASSERT_NE(accept, nullptr);
        Click(*accept);
        FramesFor(0.1);
        ASSERT_FALSE(Showing("PPPanel"));
        engine::GameObject* start = Pressable("startBtn", 20);
        ASSERT_NE(start, nullptr) << "the versus panel's start button never showed";
        Click(*start);
        for (int i = 0; i < 10 * 60 && Showing("VersesPanel"); ++i) Frame();
        ASSERT_FALSE(Showing("VersesPanel"));
        FramesFor(1);
        ASSERT_FALSE(Showing("DescriptionPanel")) << "no description panel between the intro and the dressing";
    }

    std::string Score() {
        engine::GameObject* total = e.Find("TotalScore");
        return total ? total->GetComponent<engine::Text>()->text : "(no score)";
    }
    // The first item of the first category on the bar, opened by a click on its button.
    engine::GameObject* OpenFirstCategory() {
        for (const auto& c : game::ContestCategories())
            if (engine::GameObject* button = Pressable(std::string(c.name) + "Btn", 0)) {
                Click(*button);
                return Pressable(std::string(c.name) + "_1", 2);
            }
        return nullptr;
    }
};

class SceneScreenshot : public GameScenesWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SceneScreenshot, IsAPictureThatIsNotBlank) {
    engine::Prefs::SetInt("PrivacyPolicy", 1);  // a later launch: no privacy panel over the scene
    Start(GetParam());
    const auto file = TempFile("scene.png");
    ASSERT_TRUE(window->SaveScreenshot(file));
    EXPECT_TRUE(LooksDrawn(ReadPng(file)));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneScreenshot, ::testing::Values(kHub, game::kContestSceneName.data()),
                         [](const auto& info) { return info.index == 0 ? "Hub" : "Contest"; });

TEST_F(GameScenesWindowTest, AClickOnTheMultiplayerButtonLeadsToTheContest) {
    ASSERT_NO_FATAL_FAILURE(ReachTheContestFromTheHub());
    EXPECT_NE(e.Find("VersesPanel"), nullptr);  // the match opens on its versus intro
}

TEST_F(GameScenesWindowTest, AfterTheVersusAndDescriptionPanelsAClickOnAGridItemDressesTheBride) {
    ASSERT_NO_FATAL_FAILURE(ReachTheContestFromTheHub());
    ASSERT_NO_FATAL_FAILURE(PlayToTheDressing());
    engine::GameObject* item = OpenFirstCategory();
    ASSERT_NE(item, nullptr);
    const std::string before = Score();
    Click(*item);
    FramesFor(0.5);
    EXPECT_NE(Score(), before) << "clicked " << item->Path();
}

}  // namespace
}  // namespace windowtest
