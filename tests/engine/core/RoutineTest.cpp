/*
 * Checks how coroutines run under the engine: when they start, resume and end, and what stops
 * them. A routine runs inside StartCoroutine up to its first wait, then resumes between the
 * Updates and LateUpdates of later steps. Most tests let a routine write tagged lines into the
 * fixture's journal, step the engine and count those lines. The others compare the exact order, or
 * record the frame in which a wait ended.
 */
#include <stdexcept>

#include "CoreFixture.h"
#include "engine/SceneManager.h"

namespace coretest {
namespace {

using engine::NextFrame;
using engine::Routine;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;

// Writes "tag.begin", then "tag.N" after each of its waits.
Routine Counter(Journal& j, std::string tag, int waits = 1000) {
    // The tag is taken by value because the coroutine lives on after the caller's temporary string
    // is gone. The journal is held by reference and must outlive the routine.
    j.Add(tag + ".begin");
    // The default of 1000 waits is far more than the steps of any test here, so such a counter
    // does not end by itself.
    for (int i = 1; i <= waits; ++i) {
        co_await NextFrame{};
        j.Add(tag + "." + std::to_string(i));
    }
}

class Routines : public CoreTest {
protected:
    // Counts exact matches among the lines written since the last Take, so a Take in between would
    // hide earlier ones.
    int Count(std::string_view line) const {
        return int(std::count(journal.lines.begin(), journal.lines.end(), line));
    }
};

TEST_F(Routines, RunAtOnceUpToTheirFirstWaitThenOncePerStep) {
    Probe& p = MakeProbe("X");
    journal.Take();
    p.StartCoroutine(Counter(journal, "r"));
    EXPECT_EQ(journal.Take(), Lines{"r.begin"});
    e.RunFrames(3);
    EXPECT_EQ(Count("r.1") + Count("r.2") + Count("r.3"), 3);
    EXPECT_EQ(Count("r.4"), 0);
}

TEST_F(Routines, ResumeAfterUpdatesAndBeforeLateUpdates) {
    Probe& p = MakeProbe("X");
    // This step uses up X.Start, which would otherwise appear in the list below.
    e.Step();
    p.StartCoroutine(Counter(journal, "r", 1));
    journal.Take();
    e.Step();
    EXPECT_EQ(journal.Take(), (Lines{"X.Update", "r.1", "X.LateUpdate"}));
}

TEST_F(Routines, AWaitBegunInAStepEndsNoEarlierThanTheNextStep) {
    Probe& p = MakeProbe("X");
    p.On("Update", [&](Probe& self) {
        // The post-increment makes this true in the first Update only, so one routine is started.
        if (self.ticks++ == 0) self.StartCoroutine(Counter(journal, "r", 1));
    });
    // The routine reaches its wait during Update, before this step resumes its routines. It must
    // be passed over there, or the wait would last no time at all.
    e.Step();
    EXPECT_EQ(Count("r.begin"), 1);
    EXPECT_EQ(Count("r.1"), 0);
    e.Step();
    EXPECT_EQ(Count("r.1"), 1);
}

// One change to the owner of a running routine, and whether the routine outlives it.
struct Ownership {
    const char* change;
    std::function<void(Probe&)> act;
    bool keepsRunning;
};

class RoutineOwnership : public Routines, public ::testing::WithParamInterface<Ownership> {};

TEST_P(RoutineOwnership, FollowsTheOwnersObjectNotItsEnabledFlag) {
    engine::GameObject* parent = Make("Parent");
    Probe& p = MakeProbe("X", parent);
    engine::Ref<Probe> ref(p);
    p.StartCoroutine(Counter(journal, "r"));
    // Writes r.1. The two steps after the change would write r.2 and r.3, and the last two r.4 and
    // r.5.
    e.Step();
    GetParam().act(p);
    e.RunFrames(2);  // a destroy lands at the end of the first of these
    // The Ref is empty after either kind of destroy, so just the disabled and deactivated owners
    // are brought back.
    if (Probe* q = ref.Get()) {  // coming back changes nothing
        q->SetEnabled(true);
        parent->SetActive(true);
        q->gameObject()->SetActive(true);
    }
    e.RunFrames(2);
    const int expected = GetParam().keepsRunning ? 1 : 0;
    // r.3 is the first line that tells the cases apart: a destroyed owner lasts to the end of its
    // step, so r.2 may still be written. r.5 then shows that a stopped routine isn't revived with
    // its owner.
    EXPECT_EQ(Count("r.3"), expected) << GetParam().change;
    EXPECT_EQ(Count("r.5"), expected) << GetParam().change;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RoutineOwnership,
    ::testing::Values(Ownership{"disable the behaviour", [](Probe& p) { p.SetEnabled(false); }, true},
                      Ownership{"deactivate the object", [](Probe& p) { p.gameObject()->SetActive(false); }, false},
                      Ownership{"deactivate the parent", [](Probe& p) { p.gameObject()->parent()->SetActive(false); }, false},
                      Ownership{"destroy the behaviour", [](Probe& p) { p.engine().Destroy(&p); }, false},
                      Ownership{"destroy the object", [](Probe& p) { p.engine().Destroy(p.gameObject()); }, false}),
    [](const auto& info) { return CaseName(info.param.change); });

TEST_F(Routines, StartingOnAnInactiveObjectFailsWithALoggedError) {
    Probe& p = MakeProbe("Sleeper");
    p.gameObject()->SetActive(false);
    // Calling Counter just creates the routine and runs none of its body. The start is refused, so
    // not even r.begin is written and the handle tests false.
    engine::Coroutine c = p.StartCoroutine(Counter(journal, "r"));
    EXPECT_FALSE(c);
    EXPECT_EQ(Count("r.begin"), 0);
    EXPECT_TRUE(Logged("Coroutine couldn't be started because the game object 'Sleeper' is inactive!"));
    EXPECT_EQ(e.routines().Count(), 0u);
}

TEST_F(Routines, ADisabledBehaviourOnAnActiveObjectMayStartOne) {
    Probe& p = MakeProbe("X");
    // What counts for a start is that the object is active; the behaviour's own flag doesn't
    // matter.
    p.SetEnabled(false);
    EXPECT_TRUE(p.StartCoroutine(Counter(journal, "r")));
    e.Step();
    EXPECT_EQ(Count("r.1"), 1);
}

Routine Child(Journal& j) {
    j.Add("child.begin");
    co_await NextFrame{};
    j.Add("child.end");
}
// Ends without waiting. The co_return is what makes this function a coroutine, as it has no
// co_await.
Routine Instant(Journal& j) {
    j.Add("instant");
    co_return;
}
// Awaits a routine that ends at once, then one that waits a frame, and last waits itself, so each
// way of going on is covered.
Routine Parent(Journal& j) {
    j.Add("parent.begin");
    co_await Instant(j);
    j.Add("parent.after instant");
    co_await Child(j);
    j.Add("parent.after child");
    co_await NextFrame{};
    j.Add("parent.end");
}

TEST_F(Routines, NestedRoutinesRunAtOnceAndTheParentGoesOnWhenTheChildEnds) {
    Probe& p = MakeProbe("X");
    journal.Take();
    p.StartCoroutine(Parent(journal));
    // Instant costs no step: the parent runs straight on into Child, and the start returns at
    // Child's first wait.
    EXPECT_EQ(journal.Take(), (Lines{"parent.begin", "instant", "parent.after instant", "child.begin"}));
    e.Step();
    // The end of the child and the parent's next lines share one step. The parent's own wait
    // begins there, so parent.end needs another step.
    EXPECT_EQ(journal.Take(), (Lines{"X.Start", "X.Update", "child.end", "parent.after child", "X.LateUpdate"}));
    e.Step();
    EXPECT_EQ(journal.Take(), (Lines{"X.Update", "parent.end", "X.LateUpdate"}));
    EXPECT_EQ(e.routines().Count(), 0u);
}

TEST_F(Routines, DeactivationStopsANestedChainWhole) {
    Probe& p = MakeProbe("X");
    p.StartCoroutine(Parent(journal));
    // At this point the parent is waiting for Child and Child for the next frame; both must be
    // dropped, not just the one that is due.
    p.gameObject()->SetActive(false);
    e.RunFrames(3);
    EXPECT_EQ(Count("child.end"), 0);
    EXPECT_EQ(Count("parent.after child"), 0);
    EXPECT_EQ(e.routines().Count(), 0u);
}

TEST_F(Routines, StoppingAParentEndsTheRoutineItAwaits) {
    Probe& p = MakeProbe("X");
    engine::Coroutine parent = p.StartCoroutine(Parent(journal));
    // The handle names the parent alone, but the child it awaits has to go with it, or child.end
    // would be written a step later.
    p.StopCoroutine(parent);
    e.RunFrames(3);
    EXPECT_EQ(Count("child.end"), 0);
    EXPECT_EQ(e.routines().Count(), 0u);
}

TEST_F(Routines, AThrowingWaitConditionEndsItsRoutine) {
    Probe& p = MakeProbe("X");
    // The lambda captures nothing and gets the journal as a parameter. Captures would live in the
    // lambda object, which the suspended coroutine doesn't keep alive.
    auto body = [](Journal& j) -> Routine {
        // The return type is spelled out because a body that just throws would be deduced as void,
        // which can't serve as a condition.
        co_await engine::WaitUntil{[]() -> bool { throw std::runtime_error("no answer"); }};
        j.Add("after the wait");
    };
    p.StartCoroutine(body(journal));
    e.RunFrames(2);
    EXPECT_TRUE(Logged("Exception in a wait condition of a routine of coretest::Probe on 'X': no answer"));
    EXPECT_EQ(Count("after the wait"), 0);
    EXPECT_EQ(e.routines().Count(), 0u);
}

Routine StopsEverything(Probe& self, Journal& j) {
    co_await NextFrame{};
    // This stops the calling routine too, but it is running, so it goes on to its next wait and is
    // not resumed from there. The routine started after this call is not affected.
    self.StopAllCoroutines();
    j.Add("stopper runs on");
    self.StartCoroutine(Counter(j, "late"));
    co_await NextFrame{};
    j.Add("stopper resumed");
}

TEST_F(Routines, StopAllFromInsideARoutineLetsItsStepFinishAndSparesLaterRoutines) {
    Probe& p = MakeProbe("X");
    // Started first, so it resumes ahead of the stopper in each step and gets to write before.1.
    p.StartCoroutine(Counter(journal, "before"));
    p.StartCoroutine(StopsEverything(p, journal));
    Probe& other = MakeProbe("Other");
    other.StartCoroutine(Counter(journal, "other"));
    e.RunFrames(4);
    EXPECT_EQ(Count("stopper runs on"), 1);
    EXPECT_EQ(Count("stopper resumed"), 0);
    EXPECT_EQ(Count("before.1"), 1);  // it resumed in the first step, before the stop
    EXPECT_EQ(Count("before.2"), 0);
    // "late" begins in the first step and counts from the second, which makes late.3 in the
    // fourth. The other behaviour's routine misses no step and reaches 4.
    EXPECT_EQ(Count("late.3"), 1);
    EXPECT_EQ(Count("other.4"), 1);
}

TEST_F(Routines, StopCoroutineEndsThatOneOnly) {
    Probe& p = MakeProbe("X");
    engine::Coroutine a = p.StartCoroutine(Counter(journal, "a"));
    p.StartCoroutine(Counter(journal, "b"));
    e.Step();
    // Both routines have the same owner, so the stop must go by the handle and not by the
    // behaviour.
    p.StopCoroutine(a);
    e.Step();
    EXPECT_EQ(Count("a.2"), 0);
    EXPECT_EQ(Count("b.2"), 1);
}

enum class Clock { Game, Real };

struct Wait {
    float timeScale;
    Clock clock;
    double seconds;
    int steps;  // at 1/60; 0: not within 7,000 steps
};

Routine WaitOnce(Wait w, int& resumedAt, engine::Engine& e) {
    if (w.clock == Clock::Game) co_await WaitForSeconds{w.seconds};
    else co_await WaitForSecondsRealtime{w.seconds};
    // The routine starts before the first step, so the frame count is also the number of steps
    // waited; a wait that ends in the first step gives 1.
    resumedAt = int(e.clocks().frameCount);
}

class Waits : public Routines, public ::testing::WithParamInterface<Wait> {};

TEST_P(Waits, LastWholeStepsAtTheFixedDt) {
    const Wait& w = GetParam();
    Probe& p = MakeProbe("X");
    engine::Time::SetTimeScale(w.timeScale);
    int resumedAt = 0;
    p.StartCoroutine(WaitOnce(w, resumedAt, e));
    // A finite wait gets one spare step, so ending one step late shows as a wrong number and not
    // as 0. A wait expected not to end is given the full 7000 steps, more than the longest finite
    // row needs.
    const int limit = w.steps ? w.steps + 1 : 7000;
    for (int i = 0; i < limit && resumedAt == 0; ++i) e.Step();
    EXPECT_EQ(resumedAt, w.steps) << "scale " << w.timeScale << ", " << w.seconds << " s";
}

// Waits are rounded up to whole steps: 0.022 s is 1.32 steps and takes 2. Zero and negative times
// still take one. Game time is scaled, so 0.01 s at scale 0.01 is one second, or 60 steps, and at
// scale 0 it doesn't end; real time takes 30 steps for 0.5 s at any of these scales.
INSTANTIATE_TEST_SUITE_P(AtTheFixedDt, Waits,
                         ::testing::Values(Wait{1, Clock::Game, 0.022, 2}, Wait{1, Clock::Game, 1.0, 60},
                                           Wait{1, Clock::Game, 0.0, 1}, Wait{1, Clock::Game, -1.0, 1},
                                           Wait{1, Clock::Real, 0.5, 30}, Wait{0, Clock::Game, 0.5, 0},
                                           Wait{0, Clock::Real, 0.5, 30}, Wait{0.01f, Clock::Game, 0.01, 60},
                                           Wait{0.01f, Clock::Game, 1.0, 6000},
                                           Wait{0.01f, Clock::Real, 0.5, 30}, Wait{2, Clock::Game, 1.0, 30}),
                         [](const auto& info) {
                             const Wait& w = info.param;
                             std::string text = fmt::format("scale {} {} {} s", w.timeScale,
                                                            w.clock == Clock::Game ? "game" : "real", w.seconds);
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores, so 0.5 is written 0p5 and a minus sign becomes m.
                             for (auto [from, to] : {std::pair{'.', 'p'}, std::pair{'-', 'm'}})
                                 std::replace(text.begin(), text.end(), from, to);
                             return CaseName(text);
                         });

TEST_F(Routines, WaitUntilResumesInTheStepAfterItsConditionHolds) {
    Probe& p = MakeProbe("X");
    bool open = false;
    // The flag is passed by reference so that the condition sees the change the test makes later.
    auto body = [](Journal& j, bool& flag) -> Routine {
        co_await engine::WaitUntil{[&flag] { return flag; }};
        j.Add("opened");
    };
    p.StartCoroutine(body(journal, open));
    e.RunFrames(3);
    EXPECT_EQ(Count("opened"), 0);
    open = true;
    e.Step();
    EXPECT_EQ(Count("opened"), 1);
}

TEST_F(Routines, AnOperationCanBeAwaited) {
    e.scenes().Register("Next", 1, [](engine::SceneBuilder&) {});
    auto survivor = Make("Keeper");
    // Loading a scene would otherwise destroy the owner, and its routine with it, before the wait
    // could end.
    e.DontDestroyOnLoad(survivor);
    Probe& p = AddProbe(survivor);
    auto body = [](Journal& j, engine::AsyncOperationPtr op) -> Routine {
        co_await engine::WaitForOperation{op};
        j.Add("loaded");
    };
    auto op = e.scenes().LoadSceneAsync("Next");
    p.StartCoroutine(body(journal, op));
    // Three steps are too few for the load to finish; two more leave room for it to complete and
    // for the routine to go on.
    e.RunFrames(3);
    EXPECT_EQ(Count("loaded"), 0);
    e.RunFrames(2);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(Count("loaded"), 1);
}

TEST_F(Routines, OwnerlessTasksRunUntilTheyEnd) {
    // With no owner, no object's deactivation or destruction can stop this one. It leaves the list
    // after its third wait, within the five steps.
    e.routines().Start(Counter(journal, "task", 3), nullptr);
    e.RunFrames(5);
    EXPECT_EQ(Count("task.3"), 1);
    EXPECT_EQ(e.routines().Count(), 0u);
}

}  // namespace
}  // namespace coretest
