/*
 * Drives the tween calls that take a list of named arguments, such as "time" or "easetype", and
 * checks how each is read. The values are looked up by string at run time, so wrong names and
 * types can't fail to compile; they are logged instead. Later tests run these tweens beside the
 * fluent ones on the same object. They show that stopping, pausing and counting stay within the
 * set of calls that started a tween.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/NamedTween.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::NamedTween;
using engine::Tweens;
using engine::Vec3;

namespace {

using NamedTweenTest = TweenFixture;

TEST_F(NamedTweenTest, FollowsAThreeNodePathFoundByItsName) {
    auto& path = e.CreateObject("Path")->AddComponent<engine::TweenPath>();
    path.pathName = "Diamond_Path";
    path.nodes = {{0, 0, 0}, {10, 10, 0}, {20, 0, 0}};
    auto& obj = *e.CreateObject("Diamond");
    obj.transform.localPosition = path.nodes.front();
    NamedTween::MoveTo(obj, {{"path", engine::TweenPath::Nodes("Diamond_Path")}, {"time", 0.6f},
                             {"easetype", "linear"}});
    e.RunFor(0.3);
    // The two segments are equally long, so half of the 0.6 s ends on the middle node.
    EXPECT_NEAR(Distance(obj.position(), {10, 10, 0}), 0, 1e-3);
    e.RunFor(0.3);
    EXPECT_EQ(obj.position(), (Vec3{20, 0, 0}));
    // A finished tween no longer counts for its object.
    EXPECT_EQ(NamedTween::Count(obj), 0);
}

TEST_F(NamedTweenTest, PathByNameAloneAndAMissingPath) {
    auto& path = e.CreateObject("Stars")->AddComponent<engine::TweenPath>();
    path.pathName = "star_path1";
    path.nodes = {{0, 0, 0}, {4, 0, 0}};
    path.gameObject()->SetActive(false);  // found while inactive too
    NamedTween::MoveTo(*go, {{"path", "star_path1"}, {"time", 7}, {"easetype", "linear"}});
    // An unknown path gives an inactive handle and leaves the tween started above running.
    EXPECT_FALSE(NamedTween::MoveTo(*go, {{"path", "no_such_path"}}).IsActive());
    EXPECT_TRUE(engine::Log::Contains("no_such_path", engine::LogLevel::Error));
    e.RunFor(7);
    EXPECT_EQ(go->position(), (Vec3{4, 0, 0}));
}

struct EaseNameCase {
    const char* name;
    Ease ease;
    // Whether the name is unknown, so that a warning naming it is expected.
    bool warns;
};

class NamedEase : public TweenFixture, public ::testing::WithParamInterface<EaseNameCase> {};

TEST_P(NamedEase, PicksTheEaseByName) {
    auto [name, ease, warns] = GetParam();
    NamedTween::MoveTo(*go, {{"y", 100}, {"islocal", true}, {"time", 1}, {"easetype", name}, {"looptype", "none"}});
    Frames(30);
    EXPECT_NEAR(Y(), 100 * engine::ApplyEase(ease, 0.5f), 1e-3);
    EXPECT_EQ(engine::Log::Contains(name, engine::LogLevel::Warning), warns);
}

// "liner" matches no ease. It falls back to the default OutExpo, which puts y at 96.875 at half
// time, instead of stopping the move.
INSTANTIATE_TEST_SUITE_P(Names, NamedEase,
                         ::testing::Values(EaseNameCase{"linear", Ease::Linear, false},
                                           EaseNameCase{"spring", Ease::Spring, false},
                                           EaseNameCase{"easeOutBounce", Ease::OutBounce, false},
                                           EaseNameCase{"easeInOutSine", Ease::InOutSine, false},
                                           EaseNameCase{"liner", Ease::OutExpo, true}));

TEST_F(NamedTweenTest, DefaultEaseIsExponentialOutAndUnnamedAxesStay) {
    go->transform.localPosition = {0, 5, 7};
    NamedTween::MoveTo(*go, {{"x", 10}, {"islocal", true}});
    // No time is given either: 30 frames are half of the default duration, which is thus one
    // second.
    Frames(30);
    EXPECT_NEAR(X(), 10 * engine::ApplyEase(Ease::OutExpo, 0.5f), 1e-3);
    EXPECT_EQ(Y(), 5);
    EXPECT_EQ(go->transform.localPosition.z, 7);
}

TEST_F(NamedTweenTest, PingPongGoesForwardBackAndForwardWithoutEnd) {
    bool done = false;
    // The loop key and its value are spelled with capitals here and without them in the rotation
    // test; both spellings work.
    NamedTween::ScaleTo(*go, {{"x", 1.1f}, {"y", 1.1f}, {"time", 0.5f}, {"easetype", "linear"},
                              {"loopType", "pingPong"}, {"oncomplete", [&] { done = true; }}});
    float expected[] = {1.1f, 1.0f, 1.1f};
    for (float x : expected) {
        Frames(30);
        EXPECT_NEAR(go->transform.localScale.x, x, 1e-4);
    }
    EXPECT_EQ(go->transform.localScale.z, 1);
    // 600 frames are 20 more legs, and the tween still counts as running with its callback
    // uncalled.
    Frames(600);
    EXPECT_FALSE(done);
    EXPECT_EQ(NamedTween::Count(*go), 1);
}

TEST_F(NamedTweenTest, RotationBySpeedSwingsBetweenItsEnds) {
    go->transform.localRotationZ = 5;
    // Speed takes the place of time, so a leg lasts 10 / 45 = 0.222 s. From 5 to -5 the turn goes
    // through 0, not the long way round.
    NamedTween::RotateTo(*go, {{"z", -5}, {"speed", 45}, {"easetype", "linear"}, {"looptype", "pingpong"}});
    Frames(6);  // 0.1 s at 45 degrees a second
    EXPECT_NEAR(go->transform.localRotationZ, 0.5f, 1e-3);
    Frames(12);  // the leg of 10 degrees ended at 0.222 s; 0.078 s back towards 5
    EXPECT_NEAR(go->transform.localRotationZ, -1.5f, 1e-3);
}

class Listener final : public engine::Behaviour {
public:
    int arrived = 0;
    void Arrived() { ++arrived; }
    // C++ can't call a method by its name at run time, so this table maps the string to the
    // member. It is built once and shared by all Listeners.
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTableOf<Listener> table{{"Arrived", &Listener::Arrived}};
        return table;
    }
};

TEST_F(NamedTweenTest, CompletionByMethodNameAndOnAnotherTarget) {
    auto& mine = go->AddComponent<Listener>();
    auto& other = e.CreateObject("Other")->AddComponent<Listener>();
    // With no target named, the method is looked for on the moved object itself.
    NamedTween::MoveTo(*go, {{"position", Vec3{1, 1, 0}}, {"time", 0.1f}, {"oncomplete", "Arrived"}});
    NamedTween::MoveTo(*go, {{"position", Vec3{1, 1, 0}}, {"time", 0.1f}, {"oncomplete", "Arrived"},
                             {"oncompletetarget", other.gameObject()}});
    NamedTween::MoveTo(*go, {{"position", Vec3{1, 1, 0}}, {"time", 0.1f}, {"oncomplete", "Missing"}});
    Frames(6);
    // One call and not two: the tween with its own completion target didn't call here as well.
    EXPECT_EQ(mine.arrived, 1);
    EXPECT_EQ(other.arrived, 1);
    EXPECT_TRUE(engine::Log::Contains("Missing", engine::LogLevel::Error));
}

TEST_F(NamedTweenTest, BadArgumentsAreLoggedAndDoNothing) {
    // With neither a position nor an axis there is nowhere to go, so no tween starts.
    EXPECT_FALSE(NamedTween::MoveTo(*go, {{"time", 1}}).IsActive());
    // Text where a number belongs drops that one argument. The move still runs on y, and x stays
    // at 0.
    NamedTween::MoveTo(*go, {{"x", "far"}, {"y", 2}, {"islocal", true}, {"time", 0.1f}});
    Frames(6);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 2);
    EXPECT_TRUE(engine::Log::Contains("\"x\"", engine::LogLevel::Error));
}

// Each front's stop / pause / resume leaves the other front's tweens alone.
class BothFronts : public TweenFixture {
protected:
    // One axis for each kind of tween on the same object, so x and y show separately which of the
    // two has stopped. Both move 60 units in a second, one per frame from 0.
    void StartBoth() {
        Tweens::LocalMoveX(*go, 60, 1).SetEase(Ease::Linear);
        NamedTween::MoveTo(*go, {{"y", 60}, {"islocal", true}, {"time", 1}, {"easetype", "linear"}});
    }
};

TEST_F(BothFronts, KillAllOfOneLeavesTheOther) {
    StartBoth();
    Frames(30);
    Tweens::KillAll();
    Frames(30);
    // x stopped at the kill, halfway, while y went on to its end.
    EXPECT_NEAR(X(), 30, 1e-3);
    EXPECT_NEAR(Y(), 60, 1e-3);

    // On this second start x runs from 30 to 60. y is already at its end of 60, so stopping its
    // tween leaves it there.
    StartBoth();
    NamedTween::StopAll();
    Frames(60);
    EXPECT_NEAR(X(), 60, 1e-3);
    EXPECT_NEAR(Y(), 60, 1e-3);
}

TEST_F(BothFronts, PauseAndResumePerFrontByObjectAndAll) {
    StartBoth();
    // Counts 1 although two tweens run: the fluent one isn't included.
    EXPECT_EQ(NamedTween::PauseAll(), 1);
    Frames(30);
    EXPECT_NEAR(X(), 30, 1e-3);
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(NamedTween::ResumeAll(), 1);
    // The roles swap: x holds at 30 while y gains 15 in 15 frames. The next swap takes x to 45 and
    // holds y at 15.
    EXPECT_EQ(Tweens::Pause(*go), 1);
    Frames(15);
    EXPECT_NEAR(X(), 30, 1e-3);
    EXPECT_NEAR(Y(), 15, 1e-3);
    EXPECT_EQ(NamedTween::Pause(*go), 1);
    EXPECT_EQ(Tweens::Play(*go), 1);
    Frames(15);
    EXPECT_NEAR(X(), 45, 1e-3);
    EXPECT_NEAR(Y(), 15, 1e-3);
    EXPECT_EQ(NamedTween::Resume(*go), 1);
    EXPECT_EQ(NamedTween::Stop(*go), 1);
    // The fluent tween is at 45 of 60 and still counts after the other has been stopped.
    EXPECT_EQ(Tweens::Count(*go), 1);
}

}  // namespace
