/*
 * Drives the fluent tween calls on an engine stepped frame by frame, where 60 frames make one
 * second. A test starts tweens on objects or components, runs some frames and compares the value
 * with the curve at that moment. Along the way it covers callbacks, pausing, killing, loops and
 * targets that are destroyed in flight. Unless a test sets another ease, OutQuad applies, which is
 * why many set Linear to get round numbers.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "AllocationCounter.h"
#include "TweenFixture.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using engine::Vec3;

namespace {

using FluentTween = TweenFixture;

TEST_F(FluentTween, ReadsTheStartValueWhenTheDelayEnds) {
    // The delay lasts 30 frames, and x becomes 4 halfway through it. The tween then starts from 4,
    // so half a second later it is at 4 + (10 - 4) / 2 = 7. A start read at creation would give 5.
    Tweens::LocalMoveX(*go, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(15);
    go->transform.localPosition.x = 4;  // moved by something else while the tween waits
    Frames(15);
    EXPECT_NEAR(X(), 4, 1e-4);
    Frames(30);
    EXPECT_NEAR(X(), 7, 1e-3);
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(FluentTween, DefaultEaseIsOutQuadAndTheLastEaseSetWins) {
    auto& a = *e.CreateObject("a");
    auto& b = *e.CreateObject("b");
    a.transform.localScale = b.transform.localScale = {0, 0, 0};
    Tweens::Scale(a, 1, 1);
    Tweens::Scale(b, 1, 1).SetEase(Ease::InBounce).SetEase(Ease::Linear);
    Frames(30);
    // At half time OutQuad gives 0.75 and Linear 0.5, which tells the default from the ease set
    // last.
    EXPECT_NEAR(a.transform.localScale.x, 0.75f, 1e-4);
    EXPECT_NEAR(b.transform.localScale.y, 0.5f, 1e-4);
}

TEST_F(FluentTween, TheLaterOfTwoFillsOnOneImageWins) {
    auto& bar = go->AddComponent<engine::Image>();
    bar.SetFillAmount(0);
    // Both ends are worked out now, while the fill is 0: the first tween goes to 0 and the second
    // to 0.05. Both stay alive and write in order of creation, so the second has the last word in
    // each frame.
    Tweens::Fill(bar, bar.fillAmount() + 0.0f, 1);
    Tweens::Fill(bar, bar.fillAmount() + 0.05f, 1);
    Frames(30);
    EXPECT_NEAR(bar.fillAmount(), 0.05f * 0.75f, 1e-5);
    Frames(30);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.05f);
}

TEST_F(FluentTween, FadeTouchesOnlyAlpha) {
    auto& image = go->AddComponent<engine::Image>();
    auto& text = e.CreateObject("Label")->AddComponent<engine::Text>();
    image.color = {0.2f, 0.4f, 0.6f, 0};
    text.color = {1, 0, 0, 1};
    Tweens::Fade(image, 1, 0.6f);
    Tweens::Fade(text, 0, 0.6f);
    Frames(36);
    // Whole colours are compared, so a change to red, green or blue would fail as well.
    EXPECT_EQ(image.color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(text.color, (engine::Color{1, 0, 0, 0}));
}

TEST_F(FluentTween, KillAllStopsEveryTweenWithoutCompleting) {
    int completed = 0;
    auto& other = *e.CreateObject("other");
    Tweens::LocalMoveX(*go, 10, 1).OnComplete([&] { ++completed; });
    Tweens::Scale(other, 2, 1).OnComplete([&] { ++completed; });
    Frames(30);
    float xAtKill = X();
    EXPECT_EQ(Tweens::KillAll(), 2);
    Frames(60);
    EXPECT_EQ(completed, 0);
    // Exact equality: not even one more step may be written after the kill.
    EXPECT_EQ(X(), xAtKill);
    EXPECT_EQ(e.tweens().activeCount(), 0u);
}

TEST_F(FluentTween, KillWithCompletionJumpsToTheEndAndCallsBackOnce) {
    int completed = 0;
    auto& image = go->AddComponent<engine::Image>();
    Tweens::LocalMoveX(*go, 10, 1).OnComplete([&] { ++completed; });
    // Still waiting out its delay when killed, yet completion must take it to its end too.
    Tweens::Fade(image, 0, 1).SetDelay(5);
    Frames(10);
    EXPECT_EQ(Tweens::Kill(*go, true), 2);  // the object's own and its image's
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(image.color.a, 0);
    // Running on shows that the killed tween doesn't complete a second time.
    Frames(60);
    EXPECT_EQ(completed, 1);
}

TEST_F(FluentTween, PausesAndResumesByObjectAndAll) {
    auto& other = *e.CreateObject("other");
    // At 60 units a second, x equals the number of frames the tween has run. That gives 30 when
    // `go` pauses, and 45 for `other` 15 frames later.
    Tweens::LocalMoveX(*go, 60, 1).SetEase(Ease::Linear);
    Tweens::LocalMoveX(other, 60, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_EQ(Tweens::Pause(*go), 1);
    Frames(15);
    EXPECT_NEAR(X(), 30, 1e-3);
    EXPECT_NEAR(other.transform.localPosition.x, 45, 1e-3);
    // Both tweens run again before PauseAll, which therefore counts two.
    Tweens::Play(*go);
    EXPECT_EQ(Tweens::PauseAll(), 2);
    Frames(10);
    EXPECT_NEAR(X(), 30, 1e-3);
    EXPECT_EQ(Tweens::PlayAll(), 2);
    Frames(15);
    EXPECT_NEAR(X(), 45, 1e-3);
    EXPECT_NEAR(other.transform.localPosition.x, 60, 1e-3);
}

struct LoopCase {
    LoopType type;
    // At the end of the first loop both types show 10. They part in the second, where Yoyo runs
    // back to 0 and Restart runs from 0 to 10 again.
    float at[4];  // x after 0.5, 1, 1.5 and 2 s
};

class FluentLoops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(FluentLoops, PlayEachLoopThenComplete) {
    int completed = 0;
    Tweens::LocalMoveX(*go, 10, 1).SetEase(Ease::Linear).SetLoops(2, GetParam().type).OnComplete([&] {
        ++completed;
    });
    for (float expected : GetParam().at) {
        // Checked before each half second, so a callback at the end of the first loop would be
        // caught.
        EXPECT_EQ(completed, 0);
        Frames(30);
        EXPECT_NEAR(X(), expected, 1e-3);
    }
    EXPECT_EQ(completed, 1);
}

INSTANTIATE_TEST_SUITE_P(Types, FluentLoops,
                         ::testing::Values(LoopCase{LoopType::Yoyo, {5, 10, 5, 0}},
                                           LoopCase{LoopType::Restart, {5, 10, 5, 10}}));

TEST_F(FluentTween, EndlessYoyoNeverCompletes) {
    int completed = 0;
    Tweens::Scale(*go, 2, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Frames(600);
    EXPECT_EQ(completed, 0);
    // The scale starts at 1; an odd number of legs would leave it at 2.
    EXPECT_NEAR(go->transform.localScale.x, 1, 1e-3);  // 20 legs: back at the start
}

struct JumpCase {
    int jumps;
    float yAtQuarter, yAtHalf;
};

class FluentJump : public TweenFixture, public ::testing::WithParamInterface<JumpCase> {};

// Each jump is a parabola, 4 * power * t * (1 - t) over its own share of the time. One jump of
// power 5 is at 3.75 after a quarter and at 5 after a half. With two jumps, the quarter is the top
// of the first and the half is the landing between them.
TEST_P(FluentJump, ArcsReachThePowerAndLandOnTheEnd) {
    Tweens::Jump(*go, {12, 0, 0}, 5, GetParam().jumps, 1).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(Y(), GetParam().yAtQuarter, 1e-3);
    Frames(15);
    EXPECT_NEAR(X(), 6, 1e-3);
    EXPECT_NEAR(Y(), GetParam().yAtHalf, 1e-3);
    Frames(30);
    EXPECT_EQ(go->position(), (Vec3{12, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Counts, FluentJump,
                         ::testing::Values(JumpCase{1, 3.75f, 5}, JumpCase{2, 5, 0},
                                           JumpCase{0, 0, 0}));  // 0 jumps: a straight move

TEST_F(FluentTween, LocalJumpTakesAWorldPositionAsALocalEnd) {
    auto& slot = *e.CreateObject("Slot");
    slot.transform.localPosition = {100, 50, 0};
    go->SetParent(&slot, false);
    // The slot's world position is used as an end in the slot's own space, so the offset counts
    // twice: 100 + 100 = 200 in world x.
    Tweens::LocalJump(*go, slot.position(), 20, 2, 1);
    Frames(60);
    EXPECT_EQ(go->transform.localPosition, (Vec3{100, 50, 0}));
    EXPECT_EQ(go->position(), (Vec3{200, 100, 0}));
}

TEST_F(FluentTween, SnappingWritesWholeUnits) {
    Tweens::LocalMoveX(*go, 10, 1, true).SetEase(Ease::Linear);
    Frames(10);
    // 10 frames of 60 give 10 / 6 = 1.67, which rounds to 2 where cutting off would give 1.
    EXPECT_EQ(X(), 2);  // 1.67 snapped
}

TEST_F(FluentTween, SpeedBasedAnchoredYTakesDistanceOverSpeed) {
    bool done = false;
    go->SetAnchoredPosition({0, 910});
    // With SetSpeedBased the last argument is a speed. The distance of 970 - 910 = 60 at 60 units
    // a second takes one second.
    Tweens::AnchorPosY(*go, 970, 60).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Frames(30);
    EXPECT_NEAR(Y(), 940, 1e-3);
    EXPECT_FALSE(done);
    Frames(30);
    EXPECT_TRUE(done);
}

TEST_F(FluentTween, RotatesTheShortWayRound) {
    go->transform.localRotationZ = 350;
    Tweens::LocalRotate(*go, {0, 0, 0}, 1).SetEase(Ease::Linear);
    Frames(30);
    // From 350 the short way to 0 is 10 degrees up, so half of it is 355. Plain interpolation from
    // 350 down to 0 would give 175.
    EXPECT_NEAR(go->transform.localRotationZ, 355, 1e-3);
}

TEST_F(FluentTween, MoveAndScaleRunTogetherAndChainByCompletion) {
    auto& lower = *e.CreateObject("LowerBar");
    Tweens::Scale(*go, 0.75f, 0.2f);
    Tweens::LocalMoveY(*go, 362.6f, 0.2f).OnComplete([&] {
        Tweens::LocalMoveY(lower, -643.4f, 1).SetEase(Ease::OutBack);
    });
    // 0.2 s is 12 frames, so both tweens end here and the callback creates the next one within
    // this step. The lower bar hasn't moved yet.
    Frames(12);
    EXPECT_FLOAT_EQ(Y(), 362.6f);
    EXPECT_FLOAT_EQ(go->transform.localScale.z, 0.75f);
    EXPECT_EQ(lower.transform.localPosition.y, 0);
    Frames(60);  // the chained tween starts on the step after the completion
    EXPECT_FLOAT_EQ(lower.transform.localPosition.y, -643.4f);
}

TEST_F(FluentTween, TimeScaleZeroFreezesScaledTweensOnly) {
    auto& realTime = *e.CreateObject("realTime");
    Tweens::LocalMoveX(*go, 60, 1).SetEase(Ease::Linear);
    Tweens::LocalMoveX(realTime, 60, 1).SetEase(Ease::Linear).SetUnscaledTime();
    // Stops scaled time for the whole engine; frames still pass in real time.
    e.clocks().timeScale = 0;
    Frames(30);
    EXPECT_EQ(X(), 0);
    EXPECT_NEAR(realTime.transform.localPosition.x, 30, 1e-3);
}

TEST_F(FluentTween, HandleOutlivesStoreGrowthAndGoesInertAfterItsEnd) {
    auto first = Tweens::LocalMoveX(*go, 10, 1);
    // Enough tweens to make the store grow, so a handle that held an address into it would now
    // dangle.
    for (int i = 0; i < 2000; ++i) Tweens::Scale(*e.CreateObject("filler"), 2, 5);
    first.SetEase(Ease::Linear);
    Frames(30);
    // 5 is the Linear value; OutQuad would give 7.5. The ease set through the old handle did reach
    // its tween.
    EXPECT_NEAR(X(), 5, 1e-3);
    Frames(30);
    EXPECT_FALSE(first.IsActive());
    auto reused = Tweens::LocalMoveY(*go, 10, 1).SetEase(Ease::Linear);
    first.Kill();  // a stale handle must not reach the tween now in its slot
    Frames(30);
    EXPECT_TRUE(reused.IsActive());
    EXPECT_NEAR(Y(), 5, 1e-3);
}

TEST_F(FluentTween, ThrowingCompletionIsLoggedAndOthersGoOn) {
    bool secondDone = false;
    Tweens::LocalMoveX(*go, 1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    // Ends in the same step as the throwing one and after it, so its callback runs only if the
    // exception is caught per tween.
    Tweens::LocalMoveY(*go, 1, 0.1f).OnComplete([&] { secondDone = true; });
    Frames(6);
    EXPECT_TRUE(secondDone);
    EXPECT_TRUE(engine::Log::Contains("boom", engine::LogLevel::Error));
}

TEST_F(FluentTween, BadDurationIsLoggedAndEndsAtOnce) {
    Tweens::LocalMoveX(*go, 3, -1);
    // One frame is enough: with a duration below zero the tween goes straight to its end value.
    Frames(1);
    EXPECT_EQ(X(), 3);
    EXPECT_TRUE(engine::Log::Contains("duration", engine::LogLevel::Error));
}

TEST_F(FluentTween, SetterTweenEndsSilentlyWithItsOwner) {
    auto& owner = *e.CreateObject("Group");
    float alpha = 1;
    bool done = false;
    // The lambdas work on a local variable, so the engine can't tell from them when to stop. The
    // owner passed first ties the tween to an object's life.
    Tweens::To(&owner, [&] { return alpha; }, [&](float a) { alpha = a; }, 0, 1).OnComplete([&] { done = true; });
    Frames(30);
    e.Destroy(&owner);
    Frames(60);
    EXPECT_FALSE(done);
    // The fade to 0 stopped partway, so alpha never got there.
    EXPECT_GT(alpha, 0);
}

// A step trusts a target it found alive while nothing has been destroyed since; a target
// destroyed by an earlier tween's completion in the same step is still noticed.
TEST_F(FluentTween, ATargetDestroyedByACompletionInTheSameStepEndsItsTweenSilently) {
    auto* other = e.CreateObject("Other");
    bool done = false;
    // This tween was created first and ends at frame 30, so `other` is gone before its own tween
    // gets its turn in that step.
    Tweens::LocalMove(*go, {1, 0, 0}, 0.5f).OnComplete([&] { e.DestroyImmediate(other); });
    Tweens::LocalMove(*other, {1, 0, 0}, 1).OnComplete([&] { done = true; });
    // Runs beyond frame 60, where the second tween would have completed.
    Frames(90);
    EXPECT_FALSE(done);
    EXPECT_EQ(e.tweens().activeCount(), 0u);
}

// The coin mover: each frame a new 0.5 s world move re-aims at the target, and the coin is
// destroyed while a frame's worth of them is still in flight.
class Chaser final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    // Owned by the test, which must outlive the tweens that count into it.
    int* completions = nullptr;
    void Update() override {
        // The callback captures a copy of the pointer and not `this`, so it doesn't depend on the
        // Chaser, which may be destroyed first. Earlier moves aren't killed, so about 30 run at
        // once.
        Tweens::Move(*gameObject(), target->position(), 0.5f).SetEase(Ease::OutBack).OnComplete([c = completions] {
            ++*c;
        });
    }
};

TEST_F(FluentTween, NewTweenEveryFrameOnATargetDestroyedMidFlight) {
    int completions = 0;
    auto& counter = *e.CreateObject("Counter");
    counter.transform.localPosition = {5, 5, 0};
    auto& chaser = go->AddComponent<Chaser>();
    chaser.target = &counter;
    chaser.completions = &completions;
    Frames(60);  // warm: the store has grown to its working size
    long before = alloc_count::Allocations();
    // In a steady state each frame starts one tween and ends one, so the slots can be reused
    // without new memory.
    Frames(12);
    long during = alloc_count::Allocations() - before;
    e.Destroy(go);
    int completedBeforeDestroy = -1;
    Frames(1);
    // Read one frame after Destroy, so completions still due in that frame don't count as late
    // ones.
    completedBeforeDestroy = completions;
    Frames(60);
    EXPECT_EQ(completions, completedBeforeDestroy);  // the ones in flight ended silently
    EXPECT_EQ(e.tweens().activeCount(), 0u);
    // The skip comes after the checks on behaviour, which thus run in every build. A counter that
    // doesn't count would always report 0 and prove nothing.
    if (!alloc_count::Counting()) GTEST_SKIP() << "operator new is not counted in this build";
    EXPECT_EQ(during, 0);
}

}  // namespace
