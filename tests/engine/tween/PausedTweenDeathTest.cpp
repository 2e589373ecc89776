// A paused tween ends with its target like a running one, in either front, instead of
// waiting for a resume that can never come.
#include <gtest/gtest.h>

#include "engine/tween/NamedTween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

class PausedTweenDeath : public TweenFixture {};

TEST_F(PausedTweenDeath, EndsWhenItsTargetIsDestroyed) {
    bool completed = false;
    engine::Tweens::LocalMoveX(*go, 100, 1).OnComplete([&] { completed = true; });
    engine::NamedTween::ScaleTo(*go, {{"x", 2}, {"time", 1}, {"looptype", "pingPong"}});
    Frames(2);
    engine::Tweens::Pause(*go);
    engine::NamedTween::Pause(*go);
    e.Destroy(go);
    Frames(2);  // destroyed at the end of the first
    EXPECT_EQ(e.tweens().deadTargetCount(), 0u);
    EXPECT_EQ(e.tweens().activeCount(), 0u);
    EXPECT_FALSE(completed);
}

}  // namespace
