#include <gmock/gmock.h>

#include "WindowFixture.h"
#include "app/window/AdOverlay.h"
#include "app/window/DrawnLook.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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


    engine::Vec2 ScreenSize() { return {float(e.events().screen().width), float(e.events().screen().height)}; }
    bool Readable(size_t index) {
        return app::SightOfText(window->scene().drawList(), index, window->scene().backdrop(), ScreenSize()).readable();
    }
    // The words of this list that a player cannot read on the screen now: not drawn, under
    // an opaque box, or in a colour that does not read on what lies under them.
    std::vector<std::string> Unreadable(std::initializer_list<std::string_view> words) {
        window->Draw();
        const engine::DrawList& list = window->scene().drawList();
        std::vector<std::string> missing;
        for (std::string_view w : words) {
            bool seen = false;
            for (size_t i = 0; i < list.ui.size() && !seen; ++i)
                seen = list.ui[i].text && list.ui[i].text->text == w && Readable(i);
            if (!seen) missing.emplace_back(w);
        }
        return missing;
    }
    // What an object's text shows when a player can read it, else "(unreadable)".
    std::string ReadableText(const std::string& name) {
        window->Draw();
        const engine::DrawList& list = window->scene().drawList();
        engine::GameObject* go = e.Find(name);
        for (size_t i = 0; go && i < list.ui.size(); ++i)
            if (list.ui[i].object == go && list.ui[i].text) return Readable(i) ? list.ui[i].text->text : "(unreadable)";
        return "(unreadable)";
    }
    void AcceptPrivacyIfAsked() {
        for (const char* name : {"AcceptBtn", "AcceptPolicyBtn"})
            if (Showing(name))
                if (engine::GameObject* go = Pressable(name, 2)) Click(*go);
    }
    // Frames until this object's text can be read, for at most `seconds`.
    bool UntilReadable(const std::string& name, double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i, Frame())
            if (e.Find(name) && ReadableText(name) != "(unreadable)") return true;
        return false;
    }
    bool UntilReadableWords(std::string_view words, double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i, Frame())
            if (Unreadable({words}).empty()) return true;
        return false;
    }
    // From the dressing: one item worn and submitted early.
    void Submit() {
        engine::GameObject* item = OpenFirstCategory();
        ASSERT_NE(item, nullptr);
        Click(*item);
        FramesFor(0.5);
        engine::GameObject* submit = Pressable("submitBtn", 2);
        ASSERT_NE(submit, nullptr);
        Click(*submit);
        engine::GameObject* yes = Pressable("SubmitEarlyYesBtn", 2);
        ASSERT_NE(yes, nullptr);
        EXPECT_THAT(Unreadable({"Submit before the time is up?", "Yes", "No"}), ::testing::IsEmpty());
        Click(*yes);
    }
    void PlayToTheResults() {
        ASSERT_NO_FATAL_FAILURE(Submit());
        ASSERT_NE(Pressable("ContinueBtn", 90), nullptr) << "the results never offered Continue";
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

// Each main screen, as drawn, shows the words a player needs: drawn, uncovered, readable.
TEST_F(GameScenesWindowTest, TheHubReads) {
    Start(kHub);
    AcceptPrivacyIfAsked();
    FramesFor(0.5);
    EXPECT_THAT(Unreadable({"Play Contest", "Decorate", "Settings", "Home", "Sound", "Rate Us", "Invitation", "Bouquet",
                            "Cake", "Unlock with 500 Gems", "Unlock with 1500 Gems", "Gift"}),
                ::testing::IsEmpty());
    EXPECT_NE(ReadableText("PlayerName"), "(unreadable)");
    EXPECT_NE(ReadableText("CoinsAre"), "(unreadable)");
}

TEST_F(GameScenesWindowTest, TheHubsExitPanelAsksAndNamesItsAnswers) {
    Start(kHub);
    AcceptPrivacyIfAsked();
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    FramesFor(0.5);
    ASSERT_TRUE(Showing("ExitPanel")) << "the back key opens the exit panel";
    EXPECT_THAT(Unreadable({"Leave the game?", "Yes", "No"}), ::testing::IsEmpty());
}

TEST_F(GameScenesWindowTest, TheLoaderReadsWhileItFillsAndWhenItAsksForATap) {
    Start(kHub);
    AcceptPrivacyIfAsked();
    engine::GameObject* multiplayer = Pressable("MultiplayerBtn", 5);
    ASSERT_NE(multiplayer, nullptr);
    Click(*multiplayer);
    ASSERT_TRUE(FramesUntilScene("Loading2", 5));
    FramesFor(0.5);
    EXPECT_THAT(Unreadable({"Loading..."}), ::testing::IsEmpty());
    EXPECT_NE(ReadableText("Percent"), "(unreadable)");
    for (int i = 0; i < 20 * 60 && !Showing("TapToContinue") && e.scenes().activeSceneName() == "Loading2"; ++i) Frame();
    if (Showing("TapToContinue")) {
        EXPECT_THAT(Unreadable({"Tap to continue"}), ::testing::IsEmpty());
    }
}

TEST_F(GameScenesWindowTest, TheVersusIntroShowsBothPlayersTheEventAndTheStart) {
    ASSERT_NO_FATAL_FAILURE(ReachTheContestFromTheHub());
    AcceptPrivacyIfAsked();
    ASSERT_NE(Pressable("startBtn", 20), nullptr);
    EXPECT_THAT(Unreadable({"Bridal Contest", "VS", "Start", "Heavenly Wedding", "This match"}), ::testing::IsEmpty());
    EXPECT_NE(ReadableText("Id"), "(unreadable)");  // the opponent's name
    EXPECT_NE(ReadableText("Id"), "");
    EXPECT_NE(ReadableText("PlayerName"), "(unreadable)");
}

TEST_F(GameScenesWindowTest, TheDressingScreenNamesItsTabsItemsAndTiers) {
    ASSERT_NO_FATAL_FAILURE(ReachTheContestFromTheHub());
    ASSERT_NO_FATAL_FAILURE(PlayToTheDressing());
    engine::GameObject* item = OpenFirstCategory();
    ASSERT_NE(item, nullptr);
    EXPECT_THAT(Unreadable({"Submit", "Dress Up", "Make Up", "Home"}), ::testing::IsEmpty());
    EXPECT_NE(ReadableText("TotalScore"), "(unreadable)");
    EXPECT_NE(ReadableText("Min"), "(unreadable)");
    const std::string label = ReadableText(item->Path() + "/Label");
    EXPECT_THAT(label, ::testing::EndsWith(" 1")) << "the first item says its category and number";
    const std::string tier = ReadableText(item->Path() + "/Tier/Label");
    EXPECT_THAT(tier, ::testing::AnyOf("Common", "Hot", "Premium"));
}

// The bottom banner (full width, 50 dp) lies over the game: nothing to press may sit under it.
TEST_F(GameScenesWindowTest, TheDressingScreenKeepsItsButtonsClearOfTheBottomBanner) {
    ASSERT_NO_FATAL_FAILURE(ReachTheContestFromTheHub());
    ASSERT_NO_FATAL_FAILURE(PlayToTheDressing());
    ASSERT_NE(OpenFirstCategory(), nullptr);
    platform::services::AdViewSnapshot banner;
    banner.widthDp = 0;
    const float bannerTop = app::AdOverlay::ViewRect(banner, window->letterbox()).h;
    std::vector<std::string> faults;
    for (engine::Button* button : e.FindObjectsOfType<engine::Button>(false)) {
        engine::GameObject* go = button->gameObject();
        if (!go->activeInHierarchy()) continue;
        if (app::ScreenRectOf(*go).y0 < bannerTop) faults.push_back(go->Path());
    }
    EXPECT_THAT(faults, ::testing::IsEmpty()) << "under the banner's top at " << bannerTop;
}

TEST_F(GameScenesWindowTest, TheResultsShowWhoWonAndBothTotals) {
    ASSERT_NO_FATAL_FAILURE(ReachTheContestFromTheHub());
    ASSERT_NO_FATAL_FAILURE(PlayToTheDressing());
    ASSERT_NO_FATAL_FAILURE(Submit());
    // The parade: both totals, each under whose it is.
    ASSERT_TRUE(UntilReadable("YourTotalScoreText", 60)) << "the player's total never showed";
    EXPECT_NE(ReadableText("OponetTotalScoreText"), "(unreadable)");
    EXPECT_THAT(Unreadable({"You", "Opponent"}), ::testing::IsEmpty());
    // Then the verdict, and the way on.
    bool verdict = false;
    for (int i = 0; i < 40 * 60 && !verdict; ++i, Frame())
        verdict = Unreadable({"You Win!"}).empty() || Unreadable({"You Lose"}).empty();
    EXPECT_TRUE(verdict) << "neither \"You Win!\" nor \"You Lose\" could be read";
    EXPECT_TRUE(UntilReadableWords("Continue", 40));
}

TEST_F(GameScenesWindowTest, TheRewardPanelShowsWhatWasEarned) {
    ASSERT_NO_FATAL_FAILURE(ReachTheContestFromTheHub());
    ASSERT_NO_FATAL_FAILURE(PlayToTheDressing());
    ASSERT_NO_FATAL_FAILURE(PlayToTheResults());
    Click(*e.Find("ContinueBtn"));
    ASSERT_NE(Pressable("NothanksBtn", 20), nullptr) << "the reward panel never offered No Thanks";
    EXPECT_THAT(Unreadable({"No Thanks"}), ::testing::IsEmpty());
    EXPECT_NE(ReadableText("PanleCoinsText"), "(unreadable)");
    EXPECT_NE(ReadableText("LevelNo"), "(unreadable)");
}

// Every button a player can press on a scene's first screen lies on the screen, is not
// hidden under an opaque box drawn after it, and says what it does.
class PressablesOfAScene : public GameScenesWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PressablesOfAScene, AreOnTheScreenUncoveredAndLabelled) {
    engine::Prefs::SetInt("PrivacyPolicy", 1);
    Start(GetParam());
    window->Draw();
    const engine::DrawList& list = window->scene().drawList();
    const engine::Vec2 screen = ScreenSize();
    std::vector<std::string> faults;
    for (size_t i = 0; i < list.ui.size(); ++i) {
        const engine::UiDrawItem& item = list.ui[i];
        if (!item.image || !item.raycastTarget || !app::LookOfImage(item, nullptr).pressable) continue;
        if (item.image->color.a <= 0) continue;  // a hidden switch shows nothing
        const app::ScreenRect rect = app::ScreenRectOf(*item.object);
        if (rect.x1 - rect.x0 < 1 || rect.y1 - rect.y0 < 1) continue;  // grown later
        const std::string path = item.object->Path();
        if (!rect.Inside(screen.x, screen.y)) faults.push_back(path + " runs off the screen");
        // Covered by what is drawn after it among its siblings (and their children): a
        // panel over the whole screen, a later canvas, is an intended cover.
        const engine::GameObject* parent = item.object->parent();
        for (size_t j = i + 1; j < list.ui.size(); ++j) {
            const engine::UiDrawItem& above = list.ui[j];
            if (!above.image || above.object->IsChildOf(item.object) || above.image->fillAmount() < 1) continue;
            if (!parent || !above.object->IsChildOf(parent)) continue;
            if (app::LookOfImage(above, nullptr).color.a == 255 && app::ScreenRectOf(*above.object).Covers(rect)) {
                faults.push_back(path + " lies under " + above.object->Path());
                break;
            }
        }
        bool labelled = false;
        for (const engine::GameObject* child : item.object->children())
            if (auto* t = child->GetComponent<engine::Text>(); t && !t->text.empty() && child->activeInHierarchy()) labelled = true;
        if (!labelled && item.image->sprite.empty()) faults.push_back(path + " says nothing");
    }
    EXPECT_THAT(faults, ::testing::IsEmpty());
}

// Every button of a scene, shown now or later (panels, offers, answers), lies inside the
// screen where it is built (on the canvases already placed) and says what it does, or
// shows a picture of its own.
TEST_P(PressablesOfAScene, EveryButtonOfTheTreeIsInsideTheScreenAndSaysWhatItDoes) {
    engine::Prefs::SetInt("PrivacyPolicy", 1);
    Start(GetParam());
    const engine::Vec2 screen = ScreenSize();
    std::vector<std::string> faults;
    for (engine::Button* button : e.FindObjectsOfType<engine::Button>(true)) {
        engine::GameObject* go = button->gameObject();
        auto* image = go->GetComponent<engine::Image>();
        if (!image || image->color.a <= 0) continue;  // a hidden switch shows nothing
        const app::ScreenRect rect = app::ScreenRectOf(*go);
        if (rect.x1 - rect.x0 < 1 || rect.y1 - rect.y0 < 1) continue;  // grown when it is shown
        // A canvas switched off has not placed its contents yet.
        if (go->Root()->activeSelf() && !rect.Inside(screen.x, screen.y)) faults.push_back(go->Path() + " lies off the screen");
        bool labelled = false;
        for (const engine::GameObject* child : go->children())
            if (auto* t = child->GetComponent<engine::Text>(); t && !t->text.empty()) labelled = true;
        if (!labelled && image->sprite.empty()) faults.push_back(go->Path() + " says nothing");
    }
    EXPECT_THAT(faults, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Scenes, PressablesOfAScene,
                         ::testing::Values(kHub, game::kContestSceneName.data(), "Loading2", "MainSelection", "Splash",
                                           "Loading", "Cakedecoration"),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

}  // namespace
}  // namespace windowtest
