/*
 * Each test loads a scene, runs counted frames, sends clicks or held pointer moves to objects
 * found by name, and saves pictures that must not look blank. Order matters: every step acts on
 * the state the one before it left, and the frames between them give the scene time to settle. The
 * GameplayCount preference ties the two tests together: finishing the card leaves it at 1, and the
 * level selection is drawn again with that value set.
 */
#include <cstdlib>
#include <string>

#include "WindowFixture.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"
#include "game/minigames/invitation/invitationCartScript.h"
#include "game/scenes/SceneTable.h"

namespace windowtest {
namespace {

// The invitation card and its level selection as the window draws them, played by the
// mouse. SORVENNA_KEEP_SHOTS=DIR keeps a picture of every step there.
class InvitationWindowTest : public WindowFixture {
protected:
    InvitationWindowTest() {
        game::GameConstants::Reinitialise();
        game::RegisterAllScenes(e.scenes());
    }
    // The window opens on the first call only, after a scene is active; later calls reuse it, so
    // one test can walk through several scenes.
    void Load(const char* scene) {
        e.scenes().LoadNow(scene);
        if (!window) Open();
        Frame();
    }
    void FramesFor(double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) Frame();
    }
    void ClickOn(const char* name) {
        engine::GameObject* go = e.Find(name);
        ASSERT_TRUE(go) << name;
        Click(*go);
    }
    // Pointer moves over an object, one a frame, while held.
    void Rub(const char* name, int moves) {
        engine::GameObject* go = e.Find(name);
        ASSERT_TRUE(go) << name;
        const engine::Vec2 at = e.events().ScreenPositionOf(*go);
        e.events().QueuePointerDown(at);
        Frame();
        for (int i = 0; i < moves; ++i) {
            // Around the object's centre, x sweeps from -60 to 60 in steps of 15 while y cycles
            // through 0, 15 and 30. Move 10, for example, lands at x -45, y +15, and the path
            // repeats every nine moves.
            e.events().QueuePointerMove({at.x + float(i % 9) * 15 - 60, at.y + float(i % 3) * 15});
            Frame();
        }
        e.events().QueuePointerUp(at);
        Frame();
    }
    void Shot(const std::string& name) {
        const auto file = TempFile(name + ".png");
        ASSERT_TRUE(window->SaveScreenshot(file));
        EXPECT_TRUE(LooksDrawn(ReadPng(file))) << name;
        // The checked picture goes to a temporary file; the kept copy is a second save.
        if (const char* keep = std::getenv("SORVENNA_KEEP_SHOTS"))
            window->SaveScreenshot(std::filesystem::path(keep) / (name + ".png"));
    }
};

TEST_F(InvitationWindowTest, EveryStepOfTheCardDraws) {
    Load("Invitation card");
    FramesFor(1.2);
    ClickOn("CardItem_2");
    FramesFor(1.2);
    Shot("card_1_card");
    ClickOn("NextButton");
    FramesFor(1.2);
    ClickOn("Color_1");
    FramesFor(1.2);
    Shot("card_2_colour");
    Rub("Msg", 50);
    Shot("card_3_rubbing");
    Rub("Msg", 60);
    FramesFor(1.1);
    Shot("card_4_rubbed");
    ClickOn("NextButton");
    FramesFor(1.2);
    ClickOn("Envelope_2");
    FramesFor(1.2);
    Shot("card_5_envelope");
    ClickOn("NextButton");
    FramesFor(1.2);
    Shot("card_6_drag_hint");
    Rub("InvolpObj", 3);
    FramesFor(1.1);
    Shot("card_7_closed");
    ClickOn("NextButton");
    FramesFor(1.2);
    ClickOn("Deco_0");
    FramesFor(1.2);
    Shot("card_8_decorated");
    ClickOn("NextButton");
    FramesFor(8);
    Shot("card_9_complete");
    EXPECT_EQ(engine::Prefs::GetInt("GameplayCount"), 1);
}

TEST_F(InvitationWindowTest, TheLevelSelectionDrawsFirstAndAfterTheCard) {
    Load("BookSelection");
    FramesFor(4);
    Shot("selection_first");
    // Must be set before the reload so that the scene starts with it.
    engine::Prefs::SetInt("GameplayCount", 1);
    Load("BookSelection");
    FramesFor(4.5);
    Shot("selection_after_card");
    Load("EventSelection");
    FramesFor(1);
    Shot("hub_mini_games");
}

}  // namespace
}  // namespace windowtest
