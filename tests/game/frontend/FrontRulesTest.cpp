/*
 * Runs tables of inputs and expected results through the front end's small rules: the RAM bucket
 * text, experience grants, avatar offers, the reward multiplier and the banner's aspect ratio. No
 * scene is loaded here; the rules are called directly as static or free functions. The XP grants
 * are the exception in needing an engine, since that rule takes its starting level and amount from
 * stored preferences and leaves its result there. Each row of a parameter table runs as a test of
 * its own, so a failing boundary is reported without hiding the others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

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
    // Empty when the size belongs to no bucket, as opposed to a bucket with an empty text.
    std::optional<std::string> bucket;
};

class RamBuckets : public ::testing::TestWithParam<RamCase> {};

TEST_P(RamBuckets, BoundsAreExclusiveAndMiddleTextsKeepTheirBlank) { EXPECT_EQ(RamBucket(GetParam().mb), GetParam().bucket); }

// The limits themselves fall between buckets: 999 gives "< 1" and 1001 gives " 1 - 2", but 1000
// gives nothing. The comparison is exact, so the leading blank of the three middle texts counts.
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

// A level costs 100 XP and the remainder is carried over. From level 1 with 0, a grant of 130
// leaves level 2 with 30; from level 5 with 99, a grant of 99 makes 198 and leaves level 6 with
// 98. Reaching exactly 100 already levels up and leaves 0.
TEST_P(XpGrants, AtMostOneLevelPerGrant) {
    engine::Engine e;
    const XpCase& c = GetParam();
    engine::Prefs::SetInt("XplevelNo", c.level);
    engine::Prefs::SetInt("XpAmount", c.amount);
    auto g = XpLevelRule::Apply(c.xp);
    EXPECT_EQ(engine::Prefs::GetInt("XplevelNo"), c.levelAfter);
    EXPECT_EQ(engine::Prefs::GetInt("XpAmount"), c.amountAfter);
    EXPECT_EQ(g.isLevelUp, c.levelUp);
    // The completed level is the one held before the grant, and it is filled in even when no
    // level-up happens, as in the row that stays at level 3.
    EXPECT_EQ(g.completedLevel, c.level);
}

INSTANTIATE_TEST_SUITE_P(Table, XpGrants,
                         ::testing::Values(XpCase{1, 0, 130, 2, 30, true}, XpCase{5, 99, 99, 6, 98, true},
                                           XpCase{1, 0, 100, 2, 0, true}, XpCase{3, 10, 75, 3, 85, false},
                                           XpCase{2, 25, 75, 3, 0, true}));

TEST(XpLevelRule, ContestGrantByLevel) {
    // Each level on its own: a fixed grant (0 = drawn from 50..99, both ends included).
    struct Case {
        int level, contest, singleMode;
    } const cases[] = {
        {0, 0, 0}, {1, 130, 100}, {2, 75, 75}, {3, 75, 75}, {4, 75, 75}, {5, 0, 0}, {6, 0, 0}, {40, 0, 0},
    };
    using Panel = XpLevelRule::Panel;
    // The fixed seed makes the draws repeatable. With 50 possible values and 1000 draws, missing
    // one given end has a chance of about two in a billion, so both ends can be demanded exactly.
    engine::Random r(3);
    for (const Case& c : cases)
        for (auto [panel, fixed] : {std::pair{Panel::ContestResult, c.contest}, std::pair{Panel::SingleModeGift, c.singleMode}}) {
            SCOPED_TRACE(::testing::Message() << "level " << c.level << " panel " << int(panel));
            // Both start outside the expected values, so the first draw replaces them.
            int lowest = 1000, highest = -1000;
            for (int i = 0; i < 1000; ++i) {
                const int xp = XpLevelRule::XpFor(panel, c.level, r);
                lowest = std::min(lowest, xp);
                highest = std::max(highest, xp);
            }
            // A fixed grant must come out the same in all 1000 calls, which is what equal lowest
            // and highest values prove. Zero in the table marks a drawn grant, not a grant of
            // nothing.
            if (fixed) {
                EXPECT_EQ(lowest, fixed);
                EXPECT_EQ(highest, fixed);
            } else {
                EXPECT_EQ(lowest, 50);
                EXPECT_EQ(highest, 99);
            }
        }
    EXPECT_EQ(XpLevelRule::LevelUpText(1), "Congratulations you have completed level: 1");
}

struct AvatarCase {
    int panelCount, profileNo;
    bool offered;
};

class AvatarOffer : public ::testing::TestWithParam<AvatarCase> {};

// Both conditions must hold: the panel count is even and the profile number is at most 15. Count 4
// with profile 15 still offers an avatar, with 16 it does not, and count 3 offers none whatever is
// left.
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

// The ratio is width over height, rounded to two decimals before the comparison. 763 by 1024 is
// 0.7451 and becomes 0.75, while 762 by 1024 is 0.7441 and becomes 0.74. Exact equality works
// because 0.75 has an exact float value. A height of 0 must give a ratio that does not hide the
// banner.
TEST_P(BannerAspect, OnlyFourByThreeHides) {
    EXPECT_EQ(HideAndShowBanner::Aspect(GetParam().w, GetParam().h) == 0.75f, GetParam().hides);
}

INSTANTIATE_TEST_SUITE_P(Table, BannerAspect,
                         ::testing::Values(AspectCase{768, 1024, true}, AspectCase{1080, 1440, true},
                                           AspectCase{720, 1280, false}, AspectCase{1080, 1920, false},
                                           // two decimals: these round to 0.75 ...
                                           AspectCase{767, 1024, true}, AspectCase{763, 1024, true},
                                           AspectCase{773, 1024, true},
                                           // ... these to 0.74 and 0.76, the halves to the even side
                                           AspectCase{762, 1024, false}, AspectCase{774, 1024, false},
                                           AspectCase{149, 200, false}, AspectCase{151, 200, false},
                                           AspectCase{768, 0, false}));

}  // namespace
}  // namespace game
