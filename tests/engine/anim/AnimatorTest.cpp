/*
 * Drives the animator through whole engine steps and checks what it does to other objects: moved
 * transforms, images, active flags, physics contacts and named calls on behaviours. Most tests
 * build a small rig of a root with an animator and a listener, plus a child that the tracks find
 * by name. They then run the engine for a set time and compare positions, heard events or the
 * current state with values worked out from the keys. Several also capture the log, since bad
 * names are reported there and do not stop the run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/physics/ContactLog.h"

namespace {
using engine::AnimationTrack;
using engine::Animator;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

// Counts the animation events it receives, by name.
class Listener : public engine::Behaviour {
public:
    std::vector<std::string> heard;
    std::function<void()> onPing;
    void Ping() {
        // The name is recorded before the callback runs, so a callback that changes the animator's
        // state still leaves this event in the list.
        heard.push_back("Ping");
        if (onPing) onPing();
    }
    void Pong() { heard.push_back("Pong"); }
    void Say(std::string s) { heard.push_back(s); }
    const engine::MethodTable& Methods() const override {
        // Animation events find their method by name through this table, so a method left out of
        // it can't be called by an event. Being static, the one table serves every listener.
        static const engine::MethodTableOf<Listener> table{
            {"Ping", &Listener::Ping}, {"Pong", &Listener::Pong}, {"Say", &Listener::Say}};
        return table;
    }
    size_t Count(const std::string& name) const { return size_t(std::count(heard.begin(), heard.end(), name)); }
};

// One object with an animator and a listener, and a child "Mover" for the tracks.
struct Rig {
    engine::Engine e;
    engine::GameObject* root;
    engine::GameObject* mover;
    Animator* animator = nullptr;
    Listener* listener = nullptr;

    explicit Rig(std::vector<AnimatorState> states, std::vector<AnimatorTransition> transitions = {}) {
        engine::Log::SetEcho(false);
        // The batch is a local of the constructor, so it ends only after both objects and both
        // components exist. The pointers kept in the rig belong to the engine and are valid only
        // while it lives.
        engine::Engine::Batch batch(e);
        root = e.CreateObject("Root");
        mover = e.CreateObject("Mover", root);
        listener = &root->AddComponent<Listener>();
        animator = &root->AddComponent<Animator>(std::move(states), std::move(transitions));
    }
    float x() const { return mover->transform.localPosition.x; }
};

// Moves from 0 to 10 in one second, so x is ten times the time spent in the state: 0.5 s gives 5.
AnimationTrack Slide() { return AnimationTrack::LocalPosition("Mover", {{0, {0, 0, 0}}, {1, {10, 0, 0}}}); }

TEST(Animator, TrackCarriesAnObjectAcrossATriggerOnce) {
    std::vector<std::string> lines;
    Rig rig({{.name = "Run", .length = 1, .tracks = {Slide()}}});
    auto& runner = rig.mover->AddComponent<engine::BoxCollider2D>(Vec2{1, 1}, true);
    rig.mover->AddComponent<physicstest::ContactLog>(&lines);
    auto* gate = rig.e.CreateObject("Gate");
    gate->transform.localPosition = {5, 0, 0};
    gate->AddComponent<engine::BoxCollider2D>(Vec2{1, 1});
    gate->AddComponent<physicstest::ContactLog>(&lines);
    // Both boxes are one unit wide and the gate sits at 5, so they overlap while x is between
    // about 4 and 6. At 0.5 s the mover is at the gate's centre; the next second takes it out the
    // far side and past the end of the state, where it holds at 10. Hence a single enter and a
    // single exit for each side.
    rig.e.RunFor(0.5);
    EXPECT_TRUE(runner.IsTouching(*gate->GetComponent<engine::BoxCollider2D>()));
    rig.e.RunFor(1.0);
    EXPECT_FLOAT_EQ(rig.x(), 10);
    EXPECT_THAT(lines, ElementsAre("Mover TriggerEnter Gate", "Gate TriggerEnter Mover", "Mover TriggerExit Gate",
                                   "Gate TriggerExit Mover"));
}

struct EventCase {
    const char* name;
    bool loop;
    float length, eventTime;
    double dt;
    int steps;
    size_t fired;
};

// Steps of 1/60 unless the case says otherwise.
const EventCase kEvents[] = {
    {"OnceAtStart", false, 0.5f, 0, 1 / 60.0, 120, 1},
    {"OnceMidway", false, 0.5f, 0.25f, 1 / 60.0, 120, 1},
    {"OnceAtTheEnd", false, 0.5f, 0.5f, 1 / 60.0, 120, 1},
    {"NeverPastTheEnd", false, 0.5f, 0.7f, 1 / 60.0, 120, 0},
    {"NotYetReached", false, 0.5f, 0.25f, 1 / 60.0, 14, 0},
    {"ReachedOnItsStep", false, 0.5f, 0.25f, 1 / 60.0, 15, 1},
    {"LoopStartEachPass", true, 0.5f, 0, 1 / 60.0, 60, 3},
    {"LoopMidwayEachPass", true, 0.5f, 0.25f, 1 / 60.0, 60, 2},
    {"LoopEndEachPass", true, 0.5f, 0.5f, 1 / 60.0, 60, 2},
    {"LoopOneLongStepCrossesThreePasses", true, 0.5f, 0.25f, 1.6, 1, 3},
};

class AnimatorEvents : public testing::TestWithParam<EventCase> {};

TEST_P(AnimatorEvents, FireOncePerCrossing) {
    const EventCase& c = GetParam();
    Rig rig({{.name = "S", .length = c.length, .events = {{c.eventTime, "Ping"}}, .loop = c.loop}});
    // An event fires when a step reaches or crosses its time. With steps of 1/60, 14 steps reach
    // 0.233 s and miss an event at 0.25 s, while the 15th lands on it. One step of 1.6 s over a
    // looping half-second state crosses 0.25, 0.75 and 1.25, so it fires three times. A looping
    // start event is heard at 0, 0.5 and 1.0 s within one second.
    for (int i = 0; i < c.steps; ++i) rig.e.Step(c.dt);
    EXPECT_EQ(rig.listener->Count("Ping"), c.fired);
}

// GoogleTest needs these names to be unique and made of letters and digits, so keep to that when
// adding a case.
INSTANTIATE_TEST_SUITE_P(Animator, AnimatorEvents, testing::ValuesIn(kEvents),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Animator, EventsCallEveryBehaviourThatHasTheNameAndLogUnknownOnes) {
    Rig rig({{.name = "S", .length = 1, .events = {{0.1f, "Nope"}, {0.2f, "Say", std::string("hi")}, {0.3f, "Pong"}}}});
    auto& second = rig.root->AddComponent<Listener>();
    second.SetEnabled(false);  // as a message by name, it still reaches a disabled behaviour
    // Capture has to begin before the run, because the unknown name is logged only when its event
    // comes due at 0.1 s. That error doesn't hold up the later events.
    engine::Log::StartCapture();
    rig.e.RunFor(1);
    EXPECT_TRUE(engine::Log::Contains("'Nope'", engine::LogLevel::Error));
    EXPECT_THAT(rig.listener->heard, ElementsAre("hi", "Pong"));
    EXPECT_THAT(second.heard, ElementsAre("hi", "Pong"));
}

TEST(Animator, PlayRestartsTheStateAndItsEvents) {
    Rig rig({{.name = "Idle", .length = 1}, {.name = "Run", .length = 1, .events = {{0.1f, "Ping"}}, .tracks = {Slide()}}});
    rig.animator->Play("Run");
    rig.e.RunFor(0.5);
    EXPECT_NEAR(rig.x(), 5, 1e-3);
    // Playing the state that is already running starts it again from zero: one step later x is
    // 10/60 rather than a little over 5, and the event at 0.1 s fires a second time.
    rig.animator->Play("Run");
    rig.e.Step();
    EXPECT_NEAR(rig.x(), 10 / 60.0, 1e-3);
    rig.e.RunFor(0.5);
    EXPECT_EQ(rig.listener->Count("Ping"), 2u);
    engine::Log::StartCapture();
    // An unknown state is logged as an error and the current state stays as it was.
    rig.animator->Play("Missing");
    EXPECT_TRUE(engine::Log::Contains("no state 'Missing'", engine::LogLevel::Error));
    EXPECT_EQ(rig.animator->currentState(), "Run");
}

TEST(Animator, PlayFromAnEventStopsTheOldPass) {
    Rig rig({{.name = "A", .length = 1, .events = {{0.1f, "Ping"}, {0.1f, "Pong"}}}, {.name = "B", .length = 1}});
    // Both events of A fall due at 0.1 s. The first one's handler switches to B, so the second,
    // though due in the same step, must not be sent.
    rig.listener->onPing = [&] { rig.animator->Play("B"); };
    rig.e.RunFor(0.5);
    EXPECT_THAT(rig.listener->heard, ElementsAre("Ping"));
    EXPECT_EQ(rig.animator->currentState(), "B");
}

struct ClockCase {
    const char* name;
    float speed;
    engine::AnimatorUpdateMode mode;
    float timeScale;
    double seconds;
    float x;
};

const ClockCase kClocks[] = {
    {"GameTime", 1, engine::AnimatorUpdateMode::Normal, 1, 0.5, 5},
    {"DoubleSpeed", 2, engine::AnimatorUpdateMode::Normal, 1, 0.25, 5},
    {"NegativeSpeedHolds", -1, engine::AnimatorUpdateMode::Normal, 1, 0.5, 0},
    {"TimeScaleZeroFreezes", 1, engine::AnimatorUpdateMode::Normal, 0, 0.5, 0},
    {"TimeScaleSlows", 1, engine::AnimatorUpdateMode::Normal, 0.01f, 10, 1},
    {"UnscaledIgnoresTimeScale", 1, engine::AnimatorUpdateMode::UnscaledTime, 0, 0.5, 5},
};

class AnimatorClock : public testing::TestWithParam<ClockCase> {};

TEST_P(AnimatorClock, AdvancesByItsOwnClock) {
    const ClockCase& c = GetParam();
    Rig rig({{.name = "Run", .length = 1, .tracks = {Slide()}}});
    rig.animator->speed = c.speed;
    rig.animator->updateMode = c.mode;
    // The time passed to RunFor is not scaled: 10 s at a scale of 0.01 advances the animation by
    // 0.1 s, so x is 1. Double speed reaches 5 in 0.25 s, and a negative speed holds at the start
    // instead of running backwards.
    rig.e.clocks().timeScale = c.timeScale;
    rig.e.RunFor(c.seconds);
    EXPECT_NEAR(rig.x(), c.x, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Animator, AnimatorClock, testing::ValuesIn(kClocks),
                         [](const auto& info) { return std::string(info.param.name); });

// The gift box: closed until "GifOpen", opening plays through to open; "Reset" sends any
// state back to closed.
struct GiftBox : Rig {
    // The first state listed is the one the animator starts in, and an empty "from" lets a
    // transition leave whatever state is current.
    GiftBox()
        : Rig({{.name = "Closed", .length = 1, .loop = true}, {.name = "Opening", .length = 0.5f}, {.name = "Open", .length = 1}},
              {{.from = "Closed", .to = "Opening", .trigger = "GifOpen"},
               {.from = "Opening", .to = "Open", .hasExitTime = true},
               {.from = "", .to = "Closed", .boolName = "Reset"}}) {}
};

TEST(AnimatorTransitions, TriggerIsConsumedAndExitTimeFollowsOn) {
    GiftBox box;
    box.e.Step();
    EXPECT_EQ(box.animator->currentState(), "Closed");
    box.animator->SetTrigger("GifOpen");
    box.e.Step();
    EXPECT_EQ(box.animator->currentState(), "Opening");
    // 0.45 s stays short of the 0.5 s length of Opening, and the 0.1 s after it goes past, which
    // is when the exit-time transition may be taken.
    box.e.RunFor(0.45);
    EXPECT_EQ(box.animator->currentState(), "Opening");
    box.e.RunFor(0.1);
    EXPECT_EQ(box.animator->currentState(), "Open");
    box.animator->SetBool("Reset", true);
    box.e.Step();
    EXPECT_EQ(box.animator->currentState(), "Closed");
    box.e.RunFor(1);  // the trigger was used up: the box stays closed
    EXPECT_EQ(box.animator->currentState(), "Closed");
}

TEST(AnimatorTransitions, TriggerWaitsForItsStateAndUnknownNamesWarn) {
    GiftBox box;
    box.animator->Play("Open");
    box.animator->SetTrigger("GifOpen");  // nothing leaves Open on it: it stays set
    box.e.RunFor(0.5);
    EXPECT_EQ(box.animator->currentState(), "Open");
    // The trigger set while in Open is still pending, so a single step in Closed is enough to take
    // it.
    box.animator->Play("Closed");
    box.e.Step();
    EXPECT_EQ(box.animator->currentState(), "Opening");
    engine::Log::StartCapture();
    // The names an animator accepts are those its transitions use: here the trigger "GifOpen" and
    // the bool "Reset". "Open" is a state, not a trigger, so it only earns a warning.
    box.animator->SetTrigger("Open");
    box.animator->SetBool("KeyUsed", true);
    EXPECT_TRUE(engine::Log::Contains("no trigger 'Open'", engine::LogLevel::Warning));
    EXPECT_TRUE(engine::Log::Contains("no bool 'KeyUsed'", engine::LogLevel::Warning));
}

TEST(Animator, DisabledHoldsAndEnablingStartsTheDefaultStateAgain) {
    Rig rig({{.name = "Run", .length = 1, .tracks = {Slide()}}, {.name = "Other", .length = 1}});
    rig.e.RunFor(0.5);
    rig.animator->SetEnabled(false);
    rig.e.RunFor(0.5);
    EXPECT_NEAR(rig.x(), 5, 1e-3);
    // A disabled animator leaves the system's live count, and the mover keeps the position it last
    // had.
    EXPECT_EQ(rig.e.animators().liveCount(), 0u);
    rig.animator->Play("Other");  // asked while off: taken up when enabled
    rig.animator->SetEnabled(true);
    EXPECT_EQ(rig.animator->currentState(), "Other");
    // The request for Other served one enabling only. Switching off and on again without a new
    // request goes back to the first state at time zero, so one step puts x at 10/60.
    rig.animator->SetEnabled(false);
    rig.animator->SetEnabled(true);
    EXPECT_EQ(rig.animator->currentState(), "Run");
    rig.e.Step();
    EXPECT_NEAR(rig.x(), 10 / 60.0, 1e-3);
}

TEST(Animator, RebindFindsNewObjectsAndStartsOver) {
    Rig rig({{.name = "Idle", .length = 1}, {.name = "Grow", .length = 1,
              .tracks = {AnimationTrack::LocalScale("Later", {{0, {1, 1, 1}}, {1, {3, 3, 1}}})}}});
    rig.animator->Play("Grow");
    engine::Log::StartCapture();
    rig.e.Step();
    EXPECT_TRUE(engine::Log::Contains("'Later', which isn't there", engine::LogLevel::Error));
    auto* later = rig.e.CreateObject("Later", rig.root);
    // Rebinding looks up the track targets afresh, so the child created after the failed lookup is
    // now found. It also returns to the first state, which is why Grow has to be played again.
    // Halfway through, the scale from 1 to 3 stands at 2.
    rig.animator->Rebind();
    EXPECT_EQ(rig.animator->currentState(), "Idle");
    rig.animator->Play("Grow");
    rig.e.RunFor(0.5);
    EXPECT_NEAR(later->transform.localScale.x, 2, 1e-3);
}

TEST(Animator, EveryPropertyFollowsItsKeys) {
    engine::Engine e;
    auto* root = e.CreateObject("Root");
    auto* bar = e.CreateObject("Bar", root);
    auto& image = bar->AddComponent<engine::Image>();
    auto* flag = e.CreateObject("Flag", root);
    root->AddComponent<Animator>(std::vector<AnimatorState>{{.name = "All", .length = 1, .tracks = {
        AnimationTrack::LocalPosition("Bar", {{0, {0, 0, 0}}, {1, {2, 4, 6}}}),
        AnimationTrack::LocalScale("Bar", {{0, {1, 1, 1}}, {1, {3, 1, 1}}}),
        AnimationTrack::RotationZ("Bar", {{0, 0}, {1, 90}}),
        AnimationTrack::ImageFill("Bar", {{0, 0}, {1, 1}}),
        AnimationTrack::ImageColor("Bar", {{0, {1, 1, 1, 1}}, {1, {0, 2, 1, 0}}}),
        AnimationTrack::Active("Flag", {{0, true}, {0.4f, false}, {0.6f, true}}),
    }}});
    // Numeric tracks blend between keys, so halfway each stands at the middle of its two values: y
    // is 2, rotation 45 and alpha 0.5. Green goes from 1 to 2 and reads 1.5, so colours aren't
    // clamped to one. The active track doesn't blend: it holds its last key, false from 0.4 s
    // until the key at 0.6 s.
    e.RunFor(0.5);
    EXPECT_NEAR(bar->transform.localPosition.y, 2, 1e-3);
    EXPECT_NEAR(bar->transform.localScale.x, 2, 1e-3);
    EXPECT_NEAR(bar->transform.localRotationZ, 45, 1e-2);
    EXPECT_NEAR(image.fillAmount(), 0.5f, 1e-3);
    EXPECT_NEAR(image.color.g, 1.5f, 1e-3);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-3);
    EXPECT_FALSE(flag->activeSelf());
    // At 0.7 s the last key applies. The flag can be switched back on because the animator sits on
    // the root, not on the object it turned off.
    e.RunFor(0.2);
    EXPECT_TRUE(flag->activeSelf());
}

}  // namespace
