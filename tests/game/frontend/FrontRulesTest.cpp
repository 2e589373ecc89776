#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/frontend/GiftBoxScript2.h"
#include "game/frontend/LaunchKeys.h"
#include "game/frontend/ScreenHelpers.h"
#include "game/frontend/XpLevelRule.h"

namespace game {
namespace {

struct RamCase {
    int mb;
    std::optional<std::string> bucket;
};

class RamBuckets : public ::testing::TestWithParam<RamCase> {};

TEST_P(RamBuckets, BoundsAreExclusiveAndMiddleTextsKeepTheirBlank) { EXPECT_EQ(RamBucket(GetParam().mb), GetParam().bucket); }

INSTANTIATE_TEST_SUITE_P(Table, RamBuckets,
                         ::testing::Values(RamCase{512, "< 1"}, RamCase{999, "< 1"}, RamCase{1000, std::nullopt},
                                           RamCase{1001, " 1 - 2"}, RamCase{2000, std::nullopt}, RamCase{2001, " 2 - 3"},
                                           RamCase{3000, std::nullopt}, RamCase{3999, " 3 - 4"},
                                           RamCase{4000, std::nullopt}, RamCase{4001, "> 4"}));

struct XpCase {
    int level, amount, xp;
    int levelAfter, amountAfter;
    bool levelUp;
};

class XpGrants : public ::testing::TestWithParam<XpCase> {};

TEST_P(XpGrants, AtMostOneLevelPerGrant) {
    engine::Engine e;
    const XpCase& c = GetParam();
    engine::Prefs::SetInt("XplevelNo", c.level);
    engine::Prefs::SetInt("XpAmount", c.amount);
    auto g = XpLevelRule::Apply(c.xp);
    EXPECT_EQ(engine::Prefs::GetInt("XplevelNo"), c.levelAfter);
    EXPECT_EQ(engine::Prefs::GetInt("XpAmount"), c.amountAfter);
    EXPECT_EQ(g.isLevelUp, c.levelUp);
    EXPECT_EQ(g.completedLevel, c.level);
}

INSTANTIATE_TEST_SUITE_P(Table, XpGrants,
                         ::testing::Values(XpCase{1, 0, 130, 2, 30, true}, XpCase{5, 99, 99, 6, 98, true},
                                           XpCase{1, 0, 100, 2, 0, true}, XpCase{3, 10, 75, 3, 85, false},
                                           XpCase{2, 25, 75, 3, 0, true}));

TEST(XpLevelRule, ContestGrantByLevel) {
    engine::Random r(3);
    EXPECT_EQ(XpLevelRule::XpFor(XpLevelRule::Panel::ContestResult, 1, r), 130);
    EXPECT_EQ(XpLevelRule::XpFor(XpLevelRule::Panel::SingleModeGift, 1, r), 100);
    for (int level : {2, 3, 4}) EXPECT_EQ(XpLevelRule::XpFor(XpLevelRule::Panel::ContestResult, level, r), 75);
    bool saw50 = false, saw99 = false;
    for (int i = 0; i < 2000; ++i)
        for (int level : {0, 5, 40}) {
            int xp = XpLevelRule::XpFor(XpLevelRule::Panel::ContestResult, level, r);
            ASSERT_GE(xp, 50);
            ASSERT_LE(xp, 99);
            saw50 |= xp == 50;
            saw99 |= xp == 99;
        }
    EXPECT_TRUE(saw50 && saw99);  // both ends inclusive
    EXPECT_EQ(XpLevelRule::LevelUpText(1), "Congratulations you have completed level: 1");
}

struct AvatarCase {
    int panelCount, profileNo;
    bool offered;
};

class AvatarOffer : public ::testing::TestWithParam<AvatarCase> {};

TEST_P(AvatarOffer, EvenPanelCountWhileAvatarsAreLeft) {
    EXPECT_EQ(GiftBoxScript2::OffersAvatar(GetParam().panelCount, GetParam().profileNo), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Table, AvatarOffer,
                         ::testing::Values(AvatarCase{1, 1, false}, AvatarCase{2, 1, true}, AvatarCase{3, 5, false},
                                           AvatarCase{4, 15, true}, AvatarCase{4, 16, false}));

TEST(Multiplier, BelowOneCountsAsOne) {
    EXPECT_EQ(GiftBoxScript2::EffectiveMultiplier(0), 1);
    EXPECT_EQ(GiftBoxScript2::EffectiveMultiplier(-2), 1);
    EXPECT_EQ(GiftBoxScript2::EffectiveMultiplier(3), 3);
}

struct AspectCase {
    int w, h;
    bool hides;
};

class BannerAspect : public ::testing::TestWithParam<AspectCase> {};

TEST_P(BannerAspect, OnlyFourByThreeHides) {
    EXPECT_EQ(HideAndShowBanner::Aspect(GetParam().w, GetParam().h) == 0.75f, GetParam().hides);
}

INSTANTIATE_TEST_SUITE_P(Table, BannerAspect,
                         ::testing::Values(AspectCase{768, 1024, true}, AspectCase{1080, 1440, true},
                                           AspectCase{720, 1280, false}, AspectCase{1080, 1920, false}));

}  // namespace
}  // namespace game
