// The small effects where the scenes place them: the hub, "Loading2" and the contest.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/core/WorldUnits.h"
#include "game/frontend/IdleGrid.h"
#include "game/frontend/PaintToys.h"
#include "game/scenes/ContestScene.h"
#include "game/scenes/EffectPlacement.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

// Shared base for effects in several scenes. It loads nothing itself, so each test picks its
// scene.
class PlacedEffects : public FrontFixture {
protected:
    // The flag is static and outlives a scene, so a true left by an earlier test would make the
    // hub's check pass without the grid having set it.
    PlacedEffects() { StillMovingGrid::Is_Play = false; }
    // Inactive objects too.
    static engine::GameObject* Any(std::string_view name) { return Named(nullptr, name); }
    static float TimeScale() { return engine::Time::timeScale(); }
};

// Half a second lets the pulse reach its 1.1 peak and the cards leave their rest angle, which is
// why the rotation is compared with 0 and not with an exact value.
TEST_F(PlacedEffects, TheHubsCardsBobUnderOneGridAndItsContestButtonPulses) {
    Load("EventSelection");
    Step(0.5);
    engine::GameObject* grid = Find("CardsGrid");
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->childCount(), 3);
    EXPECT_TRUE(grid->GetComponent<engine::Animator>()->enabled());
    EXPECT_TRUE(StillMovingGrid::Is_Play);
    EXPECT_NEAR(Find("MultiplayerBtn")->localScale().x, 1.1f, 0.01f);
    EXPECT_NE(Find("EventPaintBtn")->transform.localRotationZ, 0);
}

TEST_F(PlacedEffects, TheSettingsPanelPopsAndHidesTheContestButtonWhileUp) {
    Load("EventSelection");
    Frames(1);
    engine::GameObject* panel = Any("SettingPanel");
    panel->SetActive(true);
    // Read before any frame runs: the start size of 0.2 and the hiding of the other two objects
    // must happen within SetActive itself.
    EXPECT_NEAR(panel->localScale().x, 0.2f, 1e-5f);
    EXPECT_FALSE(Any("MultiplayerBtn")->activeSelf());
    EXPECT_FALSE(Any("CrossPromotion")->activeSelf());
    Step(0.4);
    EXPECT_NEAR(panel->localScale().x, 1, 1e-3f);
    panel->SetActive(false);
    EXPECT_TRUE(Any("MultiplayerBtn")->activeSelf());
}

TEST_F(PlacedEffects, ACoinBarClickBuzzesAndSparklesUnderTheFinger) {
    Load("EventSelection");
    Frames(1);
    // Remembering the count first separates this tap's vibration from earlier ones.
    size_t before = device().vibrations.size();
    Tap("CoinsBar");
    ASSERT_EQ(device().vibrations.size(), before + 1);
    EXPECT_EQ(device().vibrations.back().milliseconds, 15);
    auto* sparkle = Any("TouchSparkle");
    EXPECT_TRUE(sparkle->GetComponent<engine::ParticleSystem>()->isPlaying());
    // The sparkle's world x is compared directly with a screen x, so both must be in the same
    // pixel scale.
    EXPECT_EQ(sparkle->position().xy().x, engine().events().ScreenPositionOf(*Any("CoinsBar")).x);
}

TEST_F(PlacedEffects, LoadingTwoSendsItsEmojisUpAndClearsThemAway) {
    Load("Loading2");
    Step(3.05);
    float emoji2 = Any("Emoji2")->localPosition().y;
    EXPECT_EQ(emoji2, -1400);
    // The stutter holds every tween 0.2 s a second: the first rise lands near 3.7 s.
    Step(0.9);
    EXPECT_GT(Any("Emoji2")->localPosition().y, -1400);
    Step(3.1);
    // The scene may already have moved on by now, so the emojis are checked only while "Loading2"
    // is still loaded.
    if (Scene() == "Loading2") EXPECT_FALSE(engine().Find("Emojis"));
    EXPECT_FALSE(Any("LoadingSparkles") && Any("LoadingSparkles")->activeSelf());
}

// Time has to run again by either way out: hiding the panel or leaving. The scale is global, so a
// forgotten reset would freeze whatever follows.
TEST_F(PlacedEffects, TheContestsLeaveQuestionStopsTimeUntilStayOrLeave) {
    Load(kContestSceneName);
    Frames(1);
    engine::GameObject* exit = Any("ExitPanelBackBtn");
    exit->SetActive(true);
    EXPECT_EQ(TimeScale(), 0);
    exit->SetActive(false);
    EXPECT_EQ(TimeScale(), 1);
    exit->SetActive(true);
    // Invokes the click directly, so this part depends on the button's listeners and not on a
    // pointer reaching it.
    Any("ExitLeaveBtn")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(TimeScale(), 1);
}

// The stop comes after the entrance, between 1.05 s and 1.15 s. Stopping at once would also hold
// an entrance that runs on scaled time.
TEST_F(PlacedEffects, TheCoinUnlockPanelStopsTimeOnceItHasComeIn) {
    Load(kContestSceneName);
    Frames(1);
    engine::GameObject* unlock = Any("ItemsUnlockPanleOnCoins");
    unlock->SetActive(true);
    Step(1.05);
    EXPECT_EQ(TimeScale(), 1);
    Step(0.1);
    EXPECT_EQ(TimeScale(), 0);
    unlock->SetActive(false);
    EXPECT_EQ(TimeScale(), 1);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Distances are in world units, not pixels. A finger 1 unit away draws the lens 0.7 units, and one
// 0.2 units away draws it 0.3.
struct LensCase {
    float unitsAway, lensMovesUnits;
};

class PaintLens : public PlacedEffects, public ::testing::WithParamInterface<LensCase> {};

TEST_P(PaintLens, FollowsTheHeldFingerWithinReachAndGoesHomeOnRelease) {
    Load("Starvane Paint");
    Frames(1);
    engine::GameObject* lens = Any("RightLens");
    // The home position is local and the finger's start is taken from the world position, because
    // the pointer works in screen space while the lens returns to its local place.
    engine::Vec3 home = lens->localPosition();
    engine::Vec3 at = lens->position();
    engine::Vec2 finger{at.x + WorldUnits::ToPixels(GetParam().unitsAway), at.y};
    engine().events().QueuePointerDown(finger);
    Frames(1);  // the first held frame: later ones measure from where the lens went
    EXPECT_NEAR(WorldUnits::ToUnits(lens->localPosition().x - home.x), GetParam().lensMovesUnits, 0.01f);
    engine().events().QueuePointerUp(finger);
    Frames(1);
    EXPECT_EQ(lens->localPosition().x, home.x);
}

INSTANTIATE_TEST_SUITE_P(Table, PaintLens, ::testing::Values(LensCase{1, 0.7f}, LensCase{0.2f, 0.3f}));

// Dragging fills the bar to 100 in 120 frames, which are the two seconds at 60 frames a second.
// The next frame starts it again from 0 and raises the text to "1s".
TEST_F(PlacedEffects, TheHoldBarFillsInTwoSecondsOfDraggingThenCountsASecond) {
    Load("Starvane Paint");
    Frames(1);
    auto* hold = Any("HoldBar")->GetComponent<YourScript>();
    engine::PointerEventData e;
    hold->OnPointerDown(e);
    Frames(10);
    EXPECT_EQ(hold->currentAmount, 0);  // a press alone fills nothing
    hold->OnBeginDrag(e);
    Frames(120);
    EXPECT_NEAR(hold->currentAmount, 100, 0.5f);
    Frames(1);
    EXPECT_EQ(hold->currentAmount, 0);
    EXPECT_EQ(TextOf("HoldSeconds"), "1s");
    hold->OnEndDrag(e);
    EXPECT_FALSE(hold->isPressed);
}

TEST_F(PlacedEffects, APaintAreaPressBuzzesAndBurstsTheBrushWhereTheFingerIs) {
    Load("Starvane Paint");
    Frames(1);
    Tap("SwatchBlue");
    auto* brush = Any("BrushParticles")->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(brush->startColor, (engine::Color{0.2f, 0.4f, 1, 1}));
    // Counted after the swatch tap, so that a vibration from the tap itself would not be taken for
    // the one of the paint area.
    size_t before = device().vibrations.size();
    engine().events().QueuePointerDown({300, 1000});
    engine().events().QueuePointerUp({300, 1000});
    Frames(1);
    ASSERT_EQ(device().vibrations.size(), before + 1);
    EXPECT_TRUE(device().vibrations.back().isDefault);
    EXPECT_TRUE(brush->isPlaying());
    // The brush must stand at the finger's x of 300 with z 0, so the pixel position is used as the
    // world position.
    EXPECT_NEAR(brush->gameObject()->position().x, 300, 0.5f);
    EXPECT_EQ(brush->gameObject()->position().z, 0);
    EXPECT_TRUE(Any("AreaParticles")->GetComponent<engine::ParticleSystem>()->isPlaying());
}

}  // namespace
}  // namespace game::testing
