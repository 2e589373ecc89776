/*
 * Exceptions are thrown from engine callbacks, named calls, event listeners and coroutines, to
 * check that the engine logs them and carries on. The parameterised test puts a throwing probe
 * beside a quiet witness, runs both through one common sequence, and reads the shared journal
 * afterwards. Probe::Note journals a callback before running its hook, so a callback that throws
 * still leaves its line.
 */
#include <stdexcept>

#include "CoreFixture.h"
#include "engine/Event.h"

namespace coretest {
namespace {

// The wait puts the throw in a later resumption by the engine, outside the StartCoroutine call.
engine::Routine ThrowAfterAWait(Journal& j) {
    co_await engine::NextFrame{};
    j.Add("routine throws");
    throw std::runtime_error("boom");
    j.Add("routine goes on");  // never
}

struct Case {
    const char* hook;  // the callback that throws
    std::function<void(Probe&, Journal&)> trigger;  // what reaches it beyond the common run
    const char* logged;
};

// CoreTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface rather than TestWithParam.
class CallbackThrows : public CoreTest, public ::testing::WithParamInterface<Case> {};

// Every callback of a thrower runs once; the one under test throws. Its error is logged
// with its origin, and the witness keeps stepping.
TEST_P(CallbackThrows, IsLoggedWithItsOriginWhileTheStepGoesOn) {
    const Case& c = GetParam();
    Probe* thrower = nullptr;
    {
        // Without the batch, Awake and OnEnable would have run before the throwing hook was set,
        // and their cases would find nothing in the log.
        engine::Engine::Batch batch(e);
        thrower = &MakeProbe("Thrower");
        thrower->On(c.hook, [](Probe&) { throw std::runtime_error("boom"); });
        MakeProbe("Witness");
    }
    e.RunFrames(2);
    // Stepping alone doesn't reach these callbacks, so they are provoked here. Switching the
    // thrower off and on also gives OnDisable a run and leaves it enabled for the steps below.
    e.ApplicationPause(true);
    e.ApplicationFocus(false);
    e.ApplicationQuit();
    thrower->SetEnabled(false);
    thrower->SetEnabled(true);
    if (c.trigger) c.trigger(*thrower, journal);
    e.RunFrames(2);
    e.Destroy(thrower->gameObject());
    e.Step();

    EXPECT_TRUE(Logged(c.logged)) << c.hook;
    int witnessUpdates = 0, throwerLateUpdates = 0;
    for (const auto& line : journal.lines) {
        witnessUpdates += line == "Witness.LateUpdate";
        throwerLateUpdates += line == "Thrower.LateUpdate";
    }
    // Five is 2 + 2 + 1 steps. The thrower matches it because Destroy takes effect at the end of
    // the step, so its last LateUpdate still runs.
    EXPECT_EQ(witnessUpdates, 5);
    EXPECT_EQ(throwerLateUpdates, 5);
    EXPECT_NE(std::find(journal.lines.begin(), journal.lines.end(), "Thrower.OnDestroy"), journal.lines.end());
}

// The hook is the exact text passed to Note, arguments included, while the log names the bare
// callback. "routine" matches no callback: that case throws from the coroutine itself.
INSTANTIATE_TEST_SUITE_P(
    EachKind, CallbackThrows,
    ::testing::Values(
        Case{"Awake", {}, "Exception in Awake of coretest::Probe on 'Thrower': boom"},
        Case{"OnEnable", {}, "Exception in OnEnable of coretest::Probe on 'Thrower': boom"},
        Case{"Start", {}, "Exception in Start of coretest::Probe on 'Thrower': boom"},
        Case{"Update", {}, "Exception in Update of coretest::Probe on 'Thrower': boom"},
        Case{"LateUpdate", {}, "Exception in LateUpdate of coretest::Probe on 'Thrower': boom"},
        Case{"OnDisable", {}, "Exception in OnDisable of coretest::Probe on 'Thrower': boom"},
        Case{"OnDestroy", {}, "Exception in OnDestroy of coretest::Probe on 'Thrower': boom"},
        Case{"OnApplicationPause(true)", {}, "Exception in OnApplicationPause of coretest::Probe on 'Thrower': boom"},
        Case{"OnApplicationFocus(false)", {}, "Exception in OnApplicationFocus of coretest::Probe on 'Thrower': boom"},
        Case{"OnApplicationQuit", {}, "Exception in OnApplicationQuit of coretest::Probe on 'Thrower': boom"},
        Case{"Boom", [](Probe& p, Journal&) { p.SendMessage("Boom"); },
             "Exception in call by name 'Boom' of coretest::Probe on 'Thrower': boom"},
        Case{"Boom", [](Probe& p, Journal&) { p.Invoke("Boom", 0.01); },
             "Exception in delayed call 'Boom' of coretest::Probe on 'Thrower': boom"},
        Case{"Boom",
             [](Probe& p, Journal&) {
                 // Invoke runs its listeners before it returns, so a local event is enough.
                 engine::Event click;
                 click.AddListener(engine::BindByName(p, "Boom"));
                 click.Invoke();
             },
             "Exception in bound call 'Boom' of coretest::Probe on 'Thrower': boom"},
        Case{"routine", [](Probe& p, Journal& j) { p.StartCoroutine(ThrowAfterAWait(j)); },
             "Exception in a routine of coretest::Probe on 'Thrower': boom"}),
    [](const auto& info) {
        // Names come from the logged text because "Boom" is the hook of three cases. The part
        // between the prefix and " of " is used: "delayed call 'Boom'" becomes DelayedCallBoom.
        std::string_view what = info.param.logged;
        what.remove_prefix(std::string_view("Exception in ").size());
        return CaseName(what.substr(0, what.find(" of ")));
    });

class Exceptions : public CoreTest {};

TEST_F(Exceptions, AThrowingRoutineEnds) {
    Probe& p = MakeProbe("Thrower");
    p.StartCoroutine(ThrowAfterAWait(journal));
    // The routine throws within these steps; the later ones would show a second run if it had
    // stayed scheduled.
    e.RunFrames(3);
    EXPECT_TRUE(Logged("Exception in a routine of coretest::Probe on 'Thrower': boom"));
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "routine throws"), 1);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "routine goes on"), 0);
    EXPECT_EQ(e.routines().Count(), 0u);
}

TEST_F(Exceptions, AListenerThrowingLeavesTheRestOfTheListToRun) {
    engine::Event click;
    int ran = 0;
    click.AddListener([] { throw std::runtime_error("first"); });
    click.AddListener([&] { ++ran; });
    click.Invoke();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Logged("first"));
}

}  // namespace
}  // namespace coretest
