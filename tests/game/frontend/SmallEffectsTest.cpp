// The small effects alone on bare objects: pulses, slides, pauses, the idle grid, toys.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/tween/NamedTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/WorldUnits.h"
#include "game/frontend/EffectPulses.h"
#include "game/frontend/EffectSlides.h"
#include "game/frontend/EntranceScales.h"
#include "game/frontend/FrontSwitches.h"
#include "game/frontend/IdleGrid.h"
#include "game/frontend/LoadingToys.h"
#include "game/frontend/PopupPauses.h"

namespace game::testing {
namespace {

constexpr int kFps = 60;

class SmallEffects : public ::testing::Test {
protected:
    SmallEffects() {
        engine::Log::SetEcho(false);
        // This flag is static and outlives the engine of each test, so it is reset here to keep
        // one test's grid from affecting the next.
        StillMovingGrid::Is_Play = false;
    }
    // Whole steps of 1/60 s from the start of the run.
    void At(double seconds) {
        int target = int(seconds * kFps + 0.5);
        // Times are absolute, so only the missing frames are run: At(0.25) runs 15 frames and
        // At(0.5) then runs 15 more. Rounding the total and not each step keeps errors from adding
        // up. Times within a test must not go backwards.
        e.RunFrames(target - steps_);
        steps_ = target;
    }
    // Object positions are in pixels while the expected amounts are in world units.
    static float Units(float pixels) { return WorldUnits::ToUnits(pixels); }

    engine::Engine e;
    engine::GameObject* go = e.CreateObject("Effect");

private:
    int steps_ = 0;
};

struct PulseCase {
    double at;
    // A negative scale means that the button is not checked at that time.
    float downY, leftX, scale;
};

TEST_F(SmallEffects, ArrowsAndButtonPulseInWorldUnits) {
    auto* down = e.CreateObject("Down");
    down->AddComponent<DownArrowEffect>();
    auto* left = e.CreateObject("Left");
    left->AddComponent<LeftArrowEffect>();
    auto* btn = e.CreateObject("Btn");
    btn->AddComponent<ScaleBtnEffect>();
    // The arrows swing out 0.2 units in half a second and are back at 1 s. At 0.25 s they stand at
    // 0.2 times the sine of 45 degrees, or 0.1414. The row at 1.5 s repeats the one at 0.5 s and
    // so proves the loop.
    for (PulseCase c : {PulseCase{0.25, -0.1414f, 0.1414f, -1}, PulseCase{0.5, -0.2f, 0.2f, 1.1f},
                        PulseCase{1.0, 0, 0, 1}, PulseCase{1.5, -0.2f, 0.2f, 1.1f}}) {
        At(c.at);
        SCOPED_TRACE(c.at);
        EXPECT_NEAR(Units(down->position().y), c.downY, 0.01f);
        EXPECT_NEAR(down->position().z, 0, 1e-4f);
        EXPECT_NEAR(Units(left->position().x), c.leftX, 0.01f);
        if (c.scale > 0) {
            EXPECT_NEAR(btn->localScale().x, c.scale, 0.01f);
        }
    }
}

TEST_F(SmallEffects, ButtonSwingsFromFiveToMinusFive) {
    go->AddComponent<ButtonEffect>();
    At(1.0 / kFps);
    EXPECT_NEAR(go->transform.localRotationZ, 5, 1.0f);
    // Half a swing takes 0.222 s. The extra frame matches the first check, which is also made one
    // frame after the start.
    At(0.222 + 1.0 / kFps);
    EXPECT_NEAR(go->transform.localRotationZ, -5, 1.0f);
    At(0.444 + 1.0 / kFps);
    EXPECT_NEAR(go->transform.localRotationZ, 5, 1.0f);
}

TEST_F(SmallEffects, MoveobjDriftsOneHundredthOfAUnit) {
    go->AddComponent<moveobj>();
    At(0.5);
    EXPECT_NEAR(Units(go->position().x), 0.01f, 0.002f);
    EXPECT_NEAR(Units(go->position().y), 0.01f, 0.002f);
}

TEST_F(SmallEffects, ARemovedScaleObjectStopsWhileAnotherTweenRunsOn) {
    auto& pulse = go->AddComponent<ScaleObject>();
    // A second tween on the same object shows that removing the component ends only its own pulse.
    // At 1 s this one has covered about 50 of its 100, well past the 40 asked for below.
    engine::Tweens::LocalMoveX(*go, 100, 2).SetEase(engine::Ease::Linear);
    At(0.3);
    e.Destroy(&pulse);
    At(0.4);
    float held = go->localScale().x;
    At(1.0);
    EXPECT_EQ(go->localScale().x, held);
    EXPECT_GT(go->localPosition().x, 40);
    EXPECT_EQ(engine::NamedTween::Count(*go), 0);
}

TEST_F(SmallEffects, PulsesGoOnAfterAHideAndEndWithTheirObject) {
    go->AddComponent<ScaleBtnEffect>();
    At(0.25);
    go->SetActive(false);
    // Hidden for 1 s, which is one full cycle, so 1.5 s falls on the peak whether the pulse ran on
    // or stood still meanwhile. A pulse restarted on showing would be only halfway up.
    At(1.25);
    go->SetActive(true);
    At(1.5);
    EXPECT_NEAR(go->localScale().x, 1.1f, 0.01f);
    e.Destroy(go);
    At(1.6);
    // StopAll returns how many tweens it stopped, so 0 shows that none was left behind by the
    // destroyed object.
    EXPECT_EQ(engine::NamedTween::StopAll(), 0);
}

TEST_F(SmallEffects, GridMoveSlidesDownInPointFourSeconds) {
    go->AddComponent<GridMove>();
    At(0.2);
    // At half time the slide has covered only a small part of its way, so it starts slowly and
    // speeds up.
    EXPECT_NEAR(go->localPosition().y, -18.58f, 0.1f);
    At(0.5);
    EXPECT_NEAR(go->localPosition().y, -293.1554f, 0.01f);
}

TEST_F(SmallEffects, VerticalScrollerJumpsBackWhenShownAgain) {
    // The object is switched off before the component is added, so that the target is in place
    // before the slide is first enabled.
    go->SetActive(false);
    auto& slide = go->AddComponent<ScrollerMoveVerticel>();
    slide.Pos = {0, 100.4f, 0};
    go->SetActive(true);
    // The strip waits at 800 for half a second before it moves, so just under that time it has not
    // left its start.
    At(0.49);
    EXPECT_EQ(go->localPosition().y, 800);
    At(1.1 + 1.0 / kFps);
    EXPECT_EQ(go->localPosition().y, 100);  // snapped to whole units
}

TEST_F(SmallEffects, VerticalScrollerShownMidSlideStartsAfresh) {
    go->SetActive(false);
    auto& slide = go->AddComponent<ScrollerMoveVerticel>();
    slide.Pos = {0, 100, 0};
    go->SetActive(true);
    At(0.8);
    EXPECT_LT(go->localPosition().y, 800);
    go->SetActive(false);
    // Showing again puts the strip back at 800 at once and starts the wait anew: 1.29 s is 0.49 s
    // after this showing, so it still stands, and by 1.4 s it is moving.
    go->SetActive(true);
    EXPECT_EQ(go->localPosition().y, 800);
    At(1.29);
    EXPECT_EQ(go->localPosition().y, 800);
    At(1.4);
    EXPECT_LT(go->localPosition().y, 800);
    EXPECT_GT(go->localPosition().y, 100);
}

TEST_F(SmallEffects, IconStripReachesTheTopThenTakesItsHolderAway) {
    auto* holder = e.CreateObject("Holder");
    auto* strip = e.CreateObject("Strip", holder);
    strip->SetLocalPosition({0, 250, 0});
    strip->AddComponent<IconsObj>()._Icons = strip;
    // The reference turns false once the holder is destroyed, which a plain pointer could not
    // tell. The two times around it place the removal at about 12 s.
    engine::Ref<engine::GameObject> kept = holder;
    At(11.9);
    EXPECT_TRUE(kept);
    At(12.1);
    EXPECT_FALSE(kept);
}

struct PauseCase {
    const char* name;
    const char* call;  // "" = show then hide
    float scaleAfterShow, scaleAfterCall;
};

TEST_F(SmallEffects, PopUpPausesTable) {
    // Whether a popup pauses depends on its object's name: the first stops time on showing,
    // "UnlcokpanelDressItems" does not. In the last row time stays stopped, because the popup is
    // not hidden before the check.
    for (PauseCase c : {PauseCase{"ExitPanelBackBtn", "", 0, 1}, PauseCase{"UnlcokpanelDressItems", "", 1, 1},
                        PauseCase{"ExitPanelBackBtn", "DisablePop", 0, 1}, PauseCase{"Any", "TimeStop", 0, 0}}) {
        SCOPED_TRACE(c.name + std::string(" ") + c.call);
        // The time scale is global, so each row starts from 1 and not from what the row before it
        // left.
        engine::Time::SetTimeScale(1);
        auto* popup = e.CreateObject(c.name);
        popup->SetActive(false);
        auto& pause = popup->AddComponent<popupopen>();
        popup->SetActive(true);
        EXPECT_EQ(engine::Time::timeScale(), c.scaleAfterShow);
        if (std::string(c.call).empty()) popup->SetActive(false);
        else pause.Methods().Find(c.call)->call(pause, {});
        EXPECT_EQ(engine::Time::timeScale(), c.scaleAfterCall);
        e.Destroy(popup);
        At(0);
    }
    auto* unlock = e.CreateObject("ItemsUnlockPanleOnCoins");
    auto& panel = unlock->AddComponent<UnlockPanelOpen>();
    panel.TimeStop();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    unlock->SetActive(false);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SmallEffects, IdleGridAnimatesInWindowsAndATapStillsIt) {
    auto& animator = go->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "CardsIdle", .length = 1, .loop = true}});
    auto& grid = go->AddComponent<StillMovingGrid>();
    grid.Animator = &animator;
    // The component was enabled before its animator was assigned. Switching the object off and on
    // runs the enable step again, this time with the animator in place.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(StillMovingGrid::Is_Play);
    At(1.0 / kFps);
    EXPECT_TRUE(animator.enabled());
    // The first window closes between 17.84 and 17.87 s, which switches off both the animator and
    // the flag. By 18.22 s the next window is running.
    At(17.84);
    EXPECT_TRUE(animator.enabled());
    At(17.87);
    EXPECT_FALSE(animator.enabled());
    EXPECT_FALSE(StillMovingGrid::Is_Play);
    At(18.22);
    EXPECT_TRUE(animator.enabled());
}

TEST_F(SmallEffects, AGridWithAnInactiveAnimatorStartsNoWindow) {
    auto* cards = e.CreateObject("Cards", go);
    cards->SetActive(false);
    auto& animator = cards->AddComponent<engine::Animator>();
    go->SetActive(false);
    go->AddComponent<StillMovingGrid>().Animator = &animator;
    go->SetActive(true);
    EXPECT_TRUE(StillMovingGrid::Is_Play);
    // Well past the point at which a running window would have cleared the flag, so the flag still
    // being set shows that none was started.
    At(20);
    EXPECT_TRUE(StillMovingGrid::Is_Play);
}

TEST_F(SmallEffects, SpinnerTurnsTwoHundredDegreesASecond) {
    go->AddComponent<Z>();
    At(1);
    // The angle keeps its sign and is not wrapped: one second gives -200, not 160.
    EXPECT_NEAR(go->transform.localRotationZ, -200, 0.5f);
}

TEST_F(SmallEffects, StutterHoldsEveryTweenForAFifthOfASecond) {
    go->AddComponent<ForStop>();
    engine::Tweens::LocalMoveX(*go, 300, 3).SetEase(engine::Ease::Linear);
    // Both samples lie inside the hold, which runs from about 1 s to 1.2 s. Without it the object
    // would move about 16 between them, at 100 a second.
    At(1.02);
    float held = go->localPosition().x;
    At(1.18);
    EXPECT_EQ(go->localPosition().x, held);
    At(1.5);
    EXPECT_GT(go->localPosition().x, held);
}

TEST_F(SmallEffects, AStutterCutShortByDestructionResumesAtOnce) {
    auto* stutter = e.CreateObject("Stutter");
    stutter->AddComponent<ForStop>();
    engine::Tweens::LocalMoveX(*go, 300, 3).SetEase(engine::Ease::Linear);
    At(1.05);
    // Destroyed in the middle of the hold. If the tweens waited for its normal end at about 1.2 s,
    // the positions at 1.1 and 1.15 s would be equal.
    e.Destroy(stutter);
    At(1.1);
    float at = go->localPosition().x;
    At(1.15);
    EXPECT_GT(go->localPosition().x, at);
}

TEST_F(SmallEffects, EntrancePopsReplayOnEveryShowing) {
    go->SetActive(false);
    go->AddComponent<PanelAnimate>();
    for (int showing = 0; showing < 2; ++showing) {
        go->SetActive(true);
        // Read before a frame has run, so the small starting size has to be set by the showing
        // itself, or the panel would flash at full size.
        EXPECT_NEAR(go->localScale().x, 0.2f, 1e-5f);
        // The clock is absolute, so the second showing is checked at 1.5 s, which gives it time to
        // finish as well.
        At(0.5 + showing);
        EXPECT_NEAR(go->localScale().x, 1, 1e-3f);
        go->SetActive(false);
    }
}

TEST_F(SmallEffects, GreenButtonOvershootsOnItsWayIn) {
    go->SetActive(false);
    go->AddComponent<GreenBtnActivate>();
    go->SetActive(true);
    // Caught near the peak of the overshoot, about a tenth above full size; by 1.1 s it has
    // settled back to 1.
    At(0.58);
    EXPECT_NEAR(go->localScale().x, 1.1f, 0.02f);
    At(1.1);
    EXPECT_NEAR(go->localScale().x, 1, 1e-3f);
}

TEST_F(SmallEffects, HiddenObjectsComeBackWhenThePanelCloses) {
    auto* other = e.CreateObject("Other");
    go->SetActive(false);
    // The list is filled while the panel is off, so it is complete when the panel is shown. Hiding
    // and bringing back both happen within the switch itself, with no frame run in between.
    go->AddComponent<HideShowObjects>().objs = {other};
    go->SetActive(true);
    EXPECT_FALSE(other->activeSelf());
    go->SetActive(false);
    EXPECT_TRUE(other->activeSelf());
}

}  // namespace
}  // namespace game::testing
