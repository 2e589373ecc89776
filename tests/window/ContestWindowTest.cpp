#include "WindowFixture.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/GameConstants.h"
#include "game/scenes/ContestCategories.h"
#include "game/scenes/ContestScene.h"

namespace windowtest {
namespace {

// The contest as a player sees it in the window: drawn, and dressed by clicks.
class ContestWindowTest : public WindowFixture {
protected:
    ContestWindowTest() {
        game::GameConstants::Reinitialise();
        game::RegisterContestScene(e.scenes());
        e.scenes().LoadNow(game::kContestSceneName);
        Open();
        for (int i = 0; i < 72; ++i) Frame();  // the match sets itself up within a second
    }

    std::string Score() {
        engine::GameObject* total = e.Find("TotalScore");
        return total ? total->GetComponent<engine::Text>()->text : "(no score)";
    }

    // The first item of the first category showing.
    engine::GameObject* ShownItem() {
        for (const auto& c : game::ContestCategories())
            if (engine::GameObject* item = e.Find(std::string(c.name) + "_1")) return item;
        return nullptr;
    }
};

TEST_F(ContestWindowTest, RendersToAPictureThatIsNotBlank) {
    const auto file = TempFile("contest.png");
    ASSERT_TRUE(window->SaveScreenshot(file));
    EXPECT_TRUE(LooksDrawn(ReadPng(file)));
}

TEST_F(ContestWindowTest, AClickOnAGridItemDressesTheBride) {
    engine::GameObject* item = ShownItem();
    ASSERT_NE(item, nullptr);
    const std::string before = Score();
    Click(*item);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NE(Score(), before) << "clicked " << item->Path();
}

}  // namespace
}  // namespace windowtest
