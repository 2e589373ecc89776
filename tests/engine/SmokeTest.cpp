/*
 * Steps a bare engine three frames and checks its frame counter.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

TEST(Smoke, Steps) {
    engine::Engine e;
    e.RunFrames(3);
    EXPECT_EQ(e.clocks().frameCount, 3u);
}
