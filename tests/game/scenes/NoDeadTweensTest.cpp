// Every scene of the table (and the contest) runs half a minute, then another scene loads:
// one step later no tween is left on an object the load took away, paused ones included.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/tween/TweenSystem.h"
#include "game/scenes/ContestScene.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

std::vector<std::string> EveryScene() {
    std::vector<std::string> names;
    for (const SceneEntry& entry : SceneTable()) names.emplace_back(entry.name);
    names.emplace_back(kContestSceneName);
    return names;
}

class NoDeadTweens : public FrontFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(NoDeadTweens, AfterHalfAMinuteAndALoadEveryTweensTargetIsAlive) {
    Load(GetParam());
    Step(30);
    Load(Scene() == "EventSelection" ? "Starvane Paint" : "EventSelection");
    Frames(1);
    EXPECT_EQ(engine().tweens().deadTargetCount(), 0u) << "left by \"" << GetParam() << "\"";
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(SceneTable, NoDeadTweens, ::testing::ValuesIn(EveryScene()), TestName);

}  // namespace
}  // namespace game::testing
