// "Starvane Paint"'s help panel and UI canvas: the panel's drop, its writer, the canvas
// lifted over the stars while it is up and drawn by the main camera; the palette's shuffle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/frontend/CanvasCamera.h"
#include "game/frontend/HelpText.h"
#include "game/scenes/EffectPlacement.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;

// Each test starts on the loaded paint scene with two frames already run, so the objects' start
// code has done its work before the first check.
class PaintHelp : public FrontFixture {
protected:
    PaintHelp() {
        Load("Starvane Paint");
        Frames(2);
    }
    // Searches by name without needing the object to be active, which lets a test hold the help
    // panel before it opens and after it closes.
    static GameObject* Any(std::string_view name) { return Named(nullptr, name); }
    static engine::Canvas* UiCanvas() { return Any("Canvas")->GetComponent<engine::Canvas>(); }
};

// The canvas order goes from 5 to 200 as the panel opens and back to 5 at the tap on OK, about two
// seconds before the panel itself disappears. The drop waits first: the panel is still at 800
// after 0.45 s and rests at 100 by 1.15 s.
TEST_F(PaintHelp, TheHelpPanelDropsInOverTheStarsAndGoesTwoSecondsAfterOk) {
    EXPECT_EQ(UiCanvas()->sortingOrder, 5);
    Tap("HelpBtn");
    GameObject* panel = Any("HelpPanel");
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->localPosition(), (engine::Vec3{0, 800, 0}));
    EXPECT_EQ(UiCanvas()->sortingOrder, 200);
    Step(0.45);
    EXPECT_EQ(panel->localPosition().y, 800);
    Step(0.7);
    EXPECT_EQ(panel->localPosition(), (engine::Vec3{0, 100, 0}));
    Tap("HelpOkBtn");
    EXPECT_EQ(UiCanvas()->sortingOrder, 5);
    Step(1.9);
    EXPECT_TRUE(panel->activeSelf());
    Step(0.2);
    EXPECT_FALSE(panel->activeSelf());
}

// At 0.1 s a character, two seconds of typing would have shown about 20 characters. Instead the
// index stays 0 and the text object holds the whole message.
TEST_F(PaintHelp, TheWriterIsHandedTheMessageButTypesNothing) {
    Tap("HelpBtn");
    auto* writer = Any("HelpPanel")->GetComponent<Text_Writer>();
    EXPECT_EQ(writer->uiText.Get(), Any("HelpText"));
    EXPECT_EQ(writer->characterIndex, 0);
    EXPECT_EQ(writer->timePerCharcater, 0.1f);
    EXPECT_FALSE(writer->textTowrite.empty());
    Step(2);
    EXPECT_EQ(Any("HelpText")->GetComponent<engine::Text>()->text, writer->textTowrite);
}

TEST_F(PaintHelp, TheUiCanvasIsDrawnByTheMainCameraAndKeepsItWhenTheTagGoes) {
    GameObject* camera = Any("Main Camera");
    EXPECT_EQ(UiCanvas()->worldCamera.Get(), camera->GetComponent<engine::Camera>());
    engine::Log::StartCapture();
    // Taking the tag away makes the lookup of the main camera fail. Over three frames this must be
    // reported once, not once a frame, and the canvas must keep the camera it already had.
    camera->tag = "Untagged";
    Frames(3);
    size_t said = 0;
    for (const auto& line : engine::Log::TakeCaptured())
        if (line.text.find("no camera tagged MainCamera") != std::string::npos) ++said;
    EXPECT_EQ(said, 1u);
    EXPECT_EQ(UiCanvas()->worldCamera.Get(), camera->GetComponent<engine::Camera>());
}

// Reads the child order of the palette, which is what the shuffle changes; the swatches themselves
// stay the same.
std::vector<std::string> SwatchOrder() {
    std::vector<std::string> names;
    for (const GameObject* child : Named(nullptr, "Palette")->children()) names.push_back(child->name);
    return names;
}

// Switching the palette off and on triggers a new shuffle. Four of the six swatches may move,
// which allows 24 orders, so two showings can match by chance; the test therefore asks for one
// change among seven comparisons.
TEST_F(PaintHelp, EachShowingShufflesThePaletteButItsFirstTwoSwatches) {
    GameObject* palette = Any("Palette");
    std::vector<std::string> seen;
    bool moved = false;
    for (int showing = 0; showing < 8; ++showing) {
        palette->SetActive(false);
        palette->SetActive(true);
        std::vector<std::string> order = SwatchOrder();
        ASSERT_EQ(order.size(), 6u);
        EXPECT_EQ(order[0], "SwatchRed");
        EXPECT_EQ(order[1], "SwatchOrange");
        if (!seen.empty() && order != seen) moved = true;
        seen = order;
    }
    EXPECT_TRUE(moved);
}

}  // namespace
}  // namespace game::testing
