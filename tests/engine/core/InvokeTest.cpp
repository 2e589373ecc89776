/*
 * Calls scheduled by name with a delay are checked for order, timing, cancelling and lifetime.
 * Probes note each call in the journal, and the tests either step the engine and read that journal
 * or ask IsInvoking what is still pending. Due calls fire in a step after the Updates and before
 * the LateUpdates, by due time and then by order of scheduling, on game time. Two tests use random
 * operations from a fixed seed, so a failure repeats, and compare the engine with a simple model
 * kept alongside.
 */
#include "CoreFixture.h"

#include <map>

namespace coretest {
namespace {

class DelayedCalls : public CoreTest {
protected:
    // The step numbers at which lines were journalled, after running this many steps.
    std::vector<std::pair<int, std::string>> Run(int steps) {
        std::vector<std::pair<int, std::string>> out;
        // Drops what the setup journalled, such as Awake and OnEnable. Start comes with the first
        // step, so it is filtered below, and the "Update" filter catches LateUpdate as well.
        journal.Take();
        for (int i = 1; i <= steps; ++i) {
            e.Step();
            for (auto& line : journal.Take())
                if (line.find("Update") == std::string::npos && line.find("Start") == std::string::npos)
                    out.emplace_back(i, line);
        }
        return out;
    }
    using Fired = std::vector<std::pair<int, std::string>>;
};

TEST_F(DelayedCalls, FireByDueTimeThenByOrderOfScheduling) {
    Probe& a = MakeProbe("A");
    Probe& b = MakeProbe("B");
    a.Invoke("Tock", 0.05);
    b.Invoke("Tick", 0.05);
    a.Invoke("Tick", 0.02);
    b.Invoke("Tock", 0.05);
    // Step 2 ends at 0.033 s, past 0.02, and step 3 reaches 0.05 s, where the three tied calls
    // keep the order in which they were scheduled.
    EXPECT_EQ(Run(3), (Fired{{2, "A.Tick"}, {3, "A.Tock"}, {3, "B.Tick"}, {3, "B.Tock"}}));
}

// Hundreds pending, more scheduled while they fire, ties on purpose: the order stays that
// of due time, then scheduling.
TEST_F(DelayedCalls, KeepTheirOrderAmongManyPendingAndNewlyScheduled) {
    std::vector<Probe*> probes;
    for (int i = 0; i < 8; ++i) probes.push_back(&MakeProbe("P" + std::to_string(i)));
    struct Planned {
        double due;
        int order;
        std::string line;
    };
    std::vector<Planned> plan;
    engine::Random r(11);
    auto schedule = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Probe* p = probes[size_t(r.Range(0, 8))];
            const char* method = r.Range(0, 2) ? "Tick" : "Tock";
            // Delays are multiples of 0.01 s from 0 to 0.39, so 300 calls must share many due
            // times.
            double delay = r.Range(0, 40) * 0.01;
            p->Invoke(method, delay);
            plan.push_back({e.clocks().time + delay, int(plan.size()), p->gameObject()->name + "." + method});
        }
    };
    schedule(300);
    // Six steps are 0.1 s, so part of the first batch is still pending when the second is added.
    e.RunFrames(6);
    schedule(300);
    e.RunFrames(3);
    schedule(40);
    // Longer than the longest delay, so the queue must be empty at the end.
    e.RunFor(1);
    std::vector<std::string> fired;
    for (auto& line : journal.lines)
        if (line.ends_with(".Tick") || line.ends_with(".Tock")) fired.push_back(line);
    // The plan is in scheduling order, which a stable sort keeps for ties. Rounding to a billionth
    // lets 0.1 + 0.05 tie with a plain 0.15 despite float error.
    std::stable_sort(plan.begin(), plan.end(), [](const Planned& a, const Planned& b) {
        return std::llround(a.due * 1e9) < std::llround(b.due * 1e9);
    });
    std::vector<std::string> expected;
    for (const auto& p : plan) expected.push_back(p.line);
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(e.invokes().PendingCount(), 0u);
}

TEST_F(DelayedCalls, AreNotDeduplicated) {
    Probe& a = MakeProbe("A");
    a.Invoke("Tick", 0.01);
    a.Invoke("Tick", 0.01);
    Run(2);
    EXPECT_EQ(a.ticks, 2);
}

TEST_F(DelayedCalls, FireAfterUpdatesAndBeforeLateUpdates) {
    Probe& a = MakeProbe("A");
    // Gets Start out of the way, so the next step journals just the regular callbacks around the
    // call.
    e.Step();
    a.Invoke("Tick", 0);
    journal.Take();
    e.Step();
    EXPECT_EQ(journal.Take(), (Lines{"A.Update", "A.Tick", "A.LateUpdate"}));
}

struct Survival {
    const char* change;
    std::function<void(Probe&)> act;
    bool fires;
};

class DelayedCallOwner : public DelayedCalls, public ::testing::WithParamInterface<Survival> {};

TEST_P(DelayedCallOwner, SurvivesAllButTheBehavioursEnd) {
    Probe& a = MakeProbe("A");
    // The action may destroy the probe, after which the plain reference dangles; later checks go
    // through this handle.
    engine::Ref<Probe> ref(a);
    a.Invoke("Tick", 0.5);
    e.Step();
    GetParam().act(a);
    if (Probe* live = ref.Get()) {
        EXPECT_EQ(live->IsInvoking("Tick"), GetParam().fires) << GetParam().change;
    }
    // The call is due at 0.5 s, so by now it has fired unless something ended it. Disabling or
    // deactivating the probe doesn't.
    e.RunFor(1);
    bool fired = std::count(journal.lines.begin(), journal.lines.end(), "A.Tick") == 1;
    EXPECT_EQ(fired, GetParam().fires) << GetParam().change;
    if (Probe* q = ref.Get()) {
        EXPECT_FALSE(q->IsInvoking("Tick"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DelayedCallOwner,
    ::testing::Values(Survival{"disable", [](Probe& p) { p.SetEnabled(false); }, true},
                      Survival{"deactivate", [](Probe& p) { p.gameObject()->SetActive(false); }, true},
                      Survival{"cancel by name", [](Probe& p) { p.CancelInvoke("Tick"); }, false},
                      Survival{"cancel all", [](Probe& p) { p.CancelInvoke(); }, false},
                      Survival{"cancel another name", [](Probe& p) { p.CancelInvoke("Tock"); }, true},
                      Survival{"destroy the behaviour",
                               [](Probe& p) {
                                   p.engine().Destroy(&p);
                                   // The probe lives until the end of this step, so it can still
                                   // be asked for its engine here. Stepping inside the action
                                   // makes the handle null before the test looks at it.
                                   p.engine().Step();
                               },
                               false},
                      Survival{"destroy the object",
                               [](Probe& p) {
                                   p.engine().Destroy(p.gameObject());
                                   p.engine().Step();
                               },
                               false}),
    [](const auto& info) { return CaseName(info.param.change); });

TEST_F(DelayedCalls, RepeatingCallsKeepTheirPeriodUntilCancelled) {
    Probe& a = MakeProbe("A");
    a.InvokeRepeating("Tick", 0.1, 0.25);  // 0.1, 0.35, 0.6, 0.85
    // The fifth call would be due at 1.1 s, beyond this run.
    e.RunFor(1);
    EXPECT_EQ(a.ticks, 4);
    EXPECT_TRUE(a.IsInvoking("Tick"));
    EXPECT_TRUE(a.IsInvoking());
    a.CancelInvoke("Tick");
    EXPECT_FALSE(a.IsInvoking("Tick"));
    e.RunFor(1);
    EXPECT_EQ(a.ticks, 4);
}

TEST_F(DelayedCalls, ARepeatingCallMayCancelItself) {
    Probe& a = MakeProbe("A");
    a.On("Tick", [](Probe& self) {
        // Tick raises the count before the hook runs, so this cancels during the second call, and
        // the period must not schedule a third.
        if (self.ticks == 2) self.CancelInvoke("Tick");
    });
    a.InvokeRepeating("Tick", 0, 0.1);
    e.RunFor(1);
    EXPECT_EQ(a.ticks, 2);
}

TEST_F(DelayedCalls, ACallScheduledWhileFiringWaitsForTheNextStep) {
    Probe& a = MakeProbe("A");
    a.On("Tick", [](Probe& self) {
        // A delay of 0 is due at once; if it could fire in the same step, a call that reschedules
        // itself would keep that step going.
        if (self.ticks < 3) self.Invoke("Tick", 0);
    });
    a.Invoke("Tick", 0);
    EXPECT_EQ(Run(3), (Fired{{1, "A.Tick"}, {2, "A.Tick"}, {3, "A.Tick"}}));
}

TEST_F(DelayedCalls, FollowGameTime) {
    Probe& a = MakeProbe("A");
    a.Invoke("Tick", 0.1);
    engine::Time::SetTimeScale(0);
    // A full second of steps passes without bringing the call closer, and the 0.1 s after the
    // scale is restored is what it waits for.
    e.RunFor(1);
    EXPECT_EQ(a.ticks, 0);
    engine::Time::SetTimeScale(1);
    e.RunFor(0.1);
    EXPECT_EQ(a.ticks, 1);
}

TEST_F(DelayedCalls, AnUnknownNameIsALoggedErrorAndSchedulesNothing) {
    Probe& a = MakeProbe("A");
    a.Invoke("Missing", 0.1);
    a.InvokeRepeating("AlsoMissing", 0.1, 0.1);
    // The name is looked up when scheduling, so the error is there before any step and nothing is
    // left pending.
    EXPECT_FALSE(a.IsInvoking("Missing"));
    EXPECT_TRUE(Logged("coretest::Probe on 'A' couldn't call 'Missing' (Invoke): no such operation"));
    EXPECT_TRUE(Logged("couldn't call 'AlsoMissing' (InvokeRepeating)"));
    e.RunFor(1);
    EXPECT_EQ(e.invokes().PendingCount(), 0u);
}

TEST_F(DelayedCalls, CallByNamePassesItsArgument) {
    Probe& a = MakeProbe("A");
    journal.Take();
    EXPECT_TRUE(a.SendMessage("Count", 3));
    // The result tells whether the name was found; an unknown one is logged and leaves no line in
    // the journal.
    EXPECT_FALSE(a.SendMessage("Nope"));
    EXPECT_EQ(journal.Take(), Lines{"A.Count(3)"});
    EXPECT_TRUE(Logged("couldn't call 'Nope'"));
}

// Each behaviour's pending calls are kept apart from the others': random scheduling,
// cancelling and firing across several behaviours, checked against a plain count.
TEST_F(DelayedCalls, EachBehaviourAnswersForItsOwnCallsOnly) {
    std::vector<Probe*> probes;
    for (const char* name : {"A", "B", "C", "D"}) probes.push_back(&MakeProbe(name));
    // The model: for each probe and method name, the steps in which calls are due.
    std::map<std::pair<Probe*, std::string>, std::vector<int>> pending;  // due steps
    engine::Random r(7);
    const std::string names[] = {"Tick", "Tock"};
    for (int step = 1; step <= 300; ++step) {
        for (int op = 0; op < 4; ++op) {
            Probe* p = probes[size_t(r.Range(0, 4))];
            const std::string& name = names[r.Range(0, 2)];
            switch (r.Range(0, 4)) {
                case 0:
                case 1: {
                    const int steps = r.Range(1, 6);
                    // The delay falls a little short of a whole number of steps, so rounding can't
                    // push the call into the next one.
                    p->Invoke(name, steps * e.fixedDt - 1e-4);
                    // The call is made before this step runs, so it counts as the first. In step
                    // 10 with a delay of 3 steps, the call fires in step 12, which is 10 + 3 - 1.
                    pending[{p, name}].push_back(step + steps - 1);
                    break;
                }
                case 2:
                    p->CancelInvoke(name);
                    pending[{p, name}].clear();
                    break;
                case 3:
                    p->CancelInvoke();
                    // Cancelling without a name clears both methods, but for this probe alone.
                    for (const auto& n : names) pending[{p, n}].clear();
                    break;
            }
        }
        e.Step();
        // Forgets what fired in this step, so a non-empty list means a call is still pending.
        for (auto& [key, due] : pending) std::erase_if(due, [step](int d) { return d <= step; });
        for (Probe* p : probes)
            for (const auto& n : names) {
                const bool expected = !pending[{p, n}].empty();
                // Checked for all eight pairs after each step, so a cancel or firing that reached
                // another probe's calls shows at once.
                ASSERT_EQ(p->IsInvoking(n), expected) << step << n;
            }
    }
}

}  // namespace
}  // namespace coretest
