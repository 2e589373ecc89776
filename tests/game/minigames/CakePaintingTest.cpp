/*
 * Paints cream with the pointer and checks when a cake counts as covered. Cakes 0 to 3 carry small
 * mask areas that are painted one by one, and cake 4 has a surface that lays a mask copy for each
 * step the pointer is held. Choosing a cream opens the painting; progress fills the bar, and
 * reaching the needed count hides the bar and grows Next. Paint holds the pointer on each point
 * for one engine step, so the list length sets how much is painted.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/SpriteMask.h"
#include "game/minigames/cake/MaskDetect_MN.h"
#include "tests/game/minigames/CakeFixture.h"

namespace game::testing {
namespace {

using CakePainting = CakeFixture;

// The counts are the totals a player has to paint, so an area lost from the scene shows up here.
// Cake 4 has none because it is painted through its surface. The masks start disabled, which keeps
// the cream unseen until an area is touched.
TEST_F(CakePainting, EachCakePaintedByAreasCarriesTheAreasItNeeds) {
    Open();
    const size_t expected[] = {159, 218, 189, 175, 0};
    for (int cake = 0; cake < 5; ++cake) {
        SCOPED_TRACE(cake);
        auto areas = game->Creams[size_t(cake)]->GetComponentsInChildren<activatingMask>(true);
        EXPECT_EQ(areas.size(), expected[cake]);
        for (activatingMask* area : areas) {
            EXPECT_EQ(area->gameObject()->tag, "mask");
            ASSERT_TRUE(area->gameObject()->GetComponent<engine::CircleCollider2D>());
            ASSERT_TRUE(area->gameObject()->GetComponent<engine::SpriteMask>());
            EXPECT_FALSE(area->gameObject()->GetComponent<engine::SpriteMask>()->enabled());
        }
    }
}

// barAtEnd is the fill at the last area, which is not a full bar for each cake: cake 0 ends at
// 0.795, or 0.005 for each of its 159 areas.
struct AreaCase {
    int cake;
    float barAtEnd;
};

TEST_F(CakePainting, EveryAreaPaintsOnceFillsTheBarAndGrowsNextAtTheCount) {
    const AreaCase cases[] = {{0, 0.795f}, {1, 0.998f}, {2, 0.9998f}, {3, 0.9975f}};
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.cake);
        Launch();
        Open();
        ToCreamStep(c.cake);
        Tap("Cream_1");
        EXPECT_TRUE(game->Indicater->activeSelf());
        EXPECT_FLOAT_EQ(engine::MaskCoverage(Cream(c.cake), 32), 0);
        std::vector<engine::Vec3> areas = AreaCentres(c.cake);
        // One area is held back, so cake 0 stops at 158 of 159: the bar is showing, the hint is
        // gone, and Next has to stay at 0.
        areas.pop_back();
        Paint(areas);
        EXPECT_EQ(game->countmask, game->TrigerdValue - 1);
        EXPECT_TRUE(game->bar->activeSelf());
        EXPECT_FALSE(game->Indicater->activeSelf());
        Step(1.1);
        EXPECT_EQ(NextScale(), 0);
        // Going over painted areas must not count them twice. Cake 0 would otherwise end well
        // above 159 instead of exactly on it.
        Paint(AreaCentres(c.cake));  // over all again: only the last one is left to paint
        EXPECT_EQ(game->countmask, game->TrigerdValue);
        EXPECT_NEAR(Fill(), c.barAtEnd, 1e-3);
        EXPECT_FALSE(game->bar->activeSelf());
        EXPECT_GE(engine::MaskCoverage(Cream(c.cake), 32), 0.95f);
        Step(1.05);
        EXPECT_NEAR(NextScale(), 1.2f, 1e-3);
    }
}

// Nine of the 159 areas are removed between the cake's commit and the cream's choice. Choosing the
// cream compares the need with what is there and lowers it to 150; with 159 kept, the count could
// never arrive and Next would not grow.
TEST_F(CakePainting, ACakeShortOfAreasNeedsOnlyThoseItCarriesAndSaysSo) {
    Open();
    ToCreamStep(0);
    auto areas = game->Creams[0]->GetComponentsInChildren<activatingMask>(true);
    for (size_t i = 0; i < 9; ++i) engine().DestroyImmediate(areas[i]->gameObject());
    Tap("Cream_0");
    EXPECT_EQ(game->TrigerdValue, 150);
    EXPECT_TRUE(engine::Log::Contains("carries 150 cream areas, fewer than the 159", engine::LogLevel::Error));
    Paint(AreaCentres(0));
    EXPECT_EQ(game->countmask, 150);
    Step(1.05);
    EXPECT_NEAR(NextScale(), 1.2f, 1e-3);
}

// Holding the pointer on one spot is enough, since copies are counted and not the surface covered.
// 149 copies on the same point cover less than a fifth; the 150th enlarges the mask to 42 and the
// cream shows whole.
TEST_F(CakePainting, TheSurfacePaintsOneCopyAStepAndShowsTheWholeCreamAtTheHundredAndFiftieth) {
    Open(200);
    Step(1);
    Tap("CakeSpongeLock_4");
    Step(1.5);
    Tap("parchseBtn");
    ASSERT_EQ(GameConstants::cakeNo, 4);
    Step(1);
    auto* surface = engine().Find("PaintSurface")->GetComponent<MaskDetect_MN>();
    const engine::Vec3 middle = surface->gameObject()->position();
    // Held on the surface before any cream: nothing.
    Paint(std::vector<engine::Vec3>(10, middle));
    EXPECT_EQ(surface->gerated_count, 0);
    PressNext();
    Tap("Cream_2");
    const int celebrations = int(game->CelebrationSound->requests.size());
    std::vector<engine::Vec3> still(150, middle);
    // Leaves 149 points, one step and one copy for each, to stop just short of the limit.
    still.pop_back();
    Paint(still);
    EXPECT_EQ(surface->gerated_count, 149);
    EXPECT_TRUE(surface->gameObject()->GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(surface->ParentObj->childCount(), 149);
    EXPECT_FALSE(game->Indicater->activeSelf());
    EXPECT_LT(engine::MaskCoverage(Cream(4), 32), 0.2f);
    EXPECT_TRUE(cakeDecorationScript::isCreamTime);
    Paint({middle});
    EXPECT_EQ(surface->gerated_count, 150);
    EXPECT_EQ(surface->ParentObj->childCount(), 150);
    EXPECT_EQ(surface->mask->localScale(), (engine::Vec3{42, 42, 1}));
    EXPECT_EQ(surface->mask->position().z, -2);
    EXPECT_TRUE(engine::Log::Contains("genratedCount1"));
    EXPECT_TRUE(engine::Log::Contains("genratedCount150"));
    // 150 copies at 0.005 each give 0.75. The bar is hidden at that point, and the collider is off
    // so that more holding adds nothing.
    EXPECT_NEAR(Fill(), 0.75f, 1e-4);
    EXPECT_FALSE(game->bar->activeSelf());
    EXPECT_FLOAT_EQ(engine::MaskCoverage(Cream(4), 32), 1);
    EXPECT_EQ(int(game->CelebrationSound->requests.size()), celebrations + 1);
    EXPECT_FALSE(surface->gameObject()->GetComponent<engine::PolygonCollider2D>()->enabled());
    EXPECT_TRUE(game->FinalParticles->activeSelf());
    EXPECT_FALSE(cakeDecorationScript::isCreamTime);
    Step(1.05);
    // On this path Next grows to 1, not to the 1.2 reached after painting by areas.
    EXPECT_NEAR(NextScale(), 1, 1e-3);
}

}  // namespace
}  // namespace game::testing
