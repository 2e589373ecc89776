// The star bar of "Starvane Paint": stars pressed into the bar, the sixth ending it, the
// bonus star's flights and its press, the bar's reset, and scene data gone wrong.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/tween/NamedTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/frontend/StarBar.h"
#include "game/scenes/EffectPlacement.h"
#include "tests/game/frontend/FrontFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;

// Opens "Starvane Paint" for each test. The lit stars are counted in the static
// star_gotopos::counter, which holds the zero-based index of the last lit star: -1 for an empty
// bar, 0 after the first press, and -1 again once the sixth star or the bar's own button has reset
// it.
class StarBar : public FrontFixture {
protected:
    StarBar() {
        Load("Starvane Paint");
        Step(1.1);  // the bar has slid in
    }
    static GameObject* Any(std::string_view name) { return Named(nullptr, name); }
    static std::string Star(int i) { return "Star" + std::to_string(i); }
    static bool ButtonOn(std::string_view name) { return Any(name)->GetComponent<engine::Button>()->enabled(); }
    // Takes a zero-based index as the counter does, while the scene's names start at one:
    // BarStarScale(0) reads "BarStar1".
    static float BarStarScale(int i) { return Any("BarStar" + std::to_string(i + 1))->localScale().x; }
    static size_t Plays(std::string_view sound) { return Any(sound)->GetComponent<engine::AudioSource>()->requests.size(); }
    static engine::ParticleSystem* Sparkles() { return Any("BonusSparkles")->GetComponent<engine::ParticleSystem>(); }
    // Adds up both tween systems, since zero must mean that neither kind still moves the star.
    static int BonusTweens() {
        GameObject* bonus = Any("BonusStar");
        return engine::Tweens::Count(*bonus) + engine::NamedTween::Count(*bonus);
    }
};

TEST_F(StarBar, EachStarStartsItsCopyWhereItStandsAndKnowsTheOtherStars) {
    for (int i = 1; i <= 6; ++i) {
        GameObject* star = Any(Star(i));
        EXPECT_EQ(Any(Star(i) + "Pos")->position(), star->position());
        EXPECT_EQ(star->GetComponent<star_gotopos>()->star.size(), 6u);
    }
}

TEST_F(StarBar, EachPressFliesACopyIntoTheBarAndLightsTheNextStar) {
    GameObject* bar = Any("star_bar");
    // Stops at five, because the sixth press ends the bar and resets the counter.
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        size_t sounds = Plays("star_press");
        Tap(Star(i));
        EXPECT_EQ(Plays("star_press"), sounds + 1);
        EXPECT_EQ(Any(Star(i))->localScale().x, 0);
        for (int other = i + 1; other <= 6; ++other) EXPECT_FALSE(ButtonOn(Star(other)));  // held for 0.5 s
        GameObject* copy = Any(Star(i) + "Pos")->GetChild(0);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->localScale(), (engine::Vec3{1.4f, 1.4f, 0}));
        EXPECT_TRUE(copy->GetComponentInChildren<engine::ParticleSystem>()->isPlaying());
        Step(0.5);
        EXPECT_NEAR(engine::Distance(copy->position(), bar->position()), 0, 0.5f);
        // The copy has landed by now and the counter has moved on, so press i leaves i - 1: the
        // first press turns -1 into 0 and brings BarStar1 to full scale.
        EXPECT_EQ(star_gotopos::counter, i - 1);
        EXPECT_EQ(BarStarScale(i - 1), 1);
        EXPECT_TRUE(ButtonOn(Star(6)));
        EXPECT_TRUE(copy->GetComponentInChildren<engine::ParticleSystem>()->isPlaying());
        Step(0.12);
        EXPECT_FALSE(copy->GetComponentInChildren<engine::ParticleSystem>()->isPlaying());
        Step(0.1);
    }
}

TEST_F(StarBar, TheSixthStarEndsTheBarAndTheNextRoundStartsFromTheFirst) {
    for (int i = 1; i <= 6; ++i) {
        Tap(Star(i));
        Step(0.7);
    }
    EXPECT_EQ(BarStarScale(5), 1);
    // Plain counting would leave 5 here. The end of the bar puts the counter back to -1, so that
    // the next press lights the first star again.
    EXPECT_EQ(star_gotopos::counter, -1);
    EXPECT_FALSE(ButtonOn("star_bar"));
    EXPECT_EQ(Plays("star_submit"), 1u);
    // The buttons come back: the enabling call follows the one that ended the bar.
    EXPECT_TRUE(ButtonOn("Star6"));
    Any("Star1")->GetComponent<star_gotopos>()->star_press();
    Step(0.55);
    EXPECT_EQ(star_gotopos::counter, 0);
}

TEST_F(StarBar, TheBonusStarCrossesAtNineSecondsAndThenEverySeventeen) {
    EXPECT_FALSE(Sparkles()->isPlaying());
    // The fixture has already used 1.1 s, so this lands at 9.1 s of scene time, just after the
    // flight starts.
    Step(9 - 1.1 + 0.1);
    EXPECT_TRUE(Sparkles()->isPlaying());
    float x = Any("BonusStar")->position().x;
    Step(1);
    EXPECT_GT(Any("BonusStar")->position().x, x);
    Step(7.2);  // 17.2 s
    EXPECT_FALSE(Sparkles()->isPlaying());
    Step(8.8);  // 26 s
    EXPECT_TRUE(Sparkles()->isPlaying());
}

TEST_F(StarBar, AMidFlightPressLightsAStarAndSendsANewBonusStarLater) {
    Step(12 - 1.1);
    engine::Log::StartCapture();
    // Two stars count as lit, so the bonus press has to move the counter to 2 and light BarStar3.
    star_gotopos::counter = 1;
    Tap("BonusStar");
    EXPECT_TRUE(engine::Log::Contains("come in"));
    Frames(2);
    GameObject* bonus = Any("BonusStar");
    // The press cuts the flight short: within two frames the star is at -1624 with no scale, and
    // half a second later its scale is back at 1.4.
    EXPECT_EQ(bonus->localPosition().x, -1624);
    EXPECT_EQ(bonus->localScale().x, 0);
    Step(0.5);
    EXPECT_EQ(star_gotopos::counter, 2);
    EXPECT_EQ(BarStarScale(2), 1);
    EXPECT_EQ(bonus->localScale(), (engine::Vec3{1.4f, 1.4f, 0}));
    auto* press = bonus->GetComponent<star_gotopos>();
    EXPECT_TRUE(press->IsInvoking("w8fornewstar"));
    Step(4.1);
    EXPECT_FALSE(press->IsInvoking("w8fornewstar"));
    // The new loop flies 9 s after it began, before the first loop's next flight at 26 s.
    Step(8.8);
    EXPECT_FALSE(Sparkles()->isPlaying());
    // This is about 25.6 s of scene time (12 + 0.03 + 0.5 + 4.1 + 8.8 + 0.2), too early for the
    // first loop's flight at 26 s.
    Step(0.2);
    EXPECT_TRUE(Sparkles()->isPlaying());
}

TEST_F(StarBar, TheBarsButtonStartsTheCountAgainAndStopsTheBonusStar) {
    Tap("Star1");
    Step(0.7);
    Step(9);  // the bonus star is on its way
    // Guards the zero below, which would prove nothing if no tween were running before the tap.
    EXPECT_GT(BonusTweens(), 0);
    Tap("star_bar");
    EXPECT_EQ(star_gotopos::counter, -1);
    EXPECT_EQ(BonusTweens(), 0);
}

// The counter is static, so a scene load does not clear it: the 0 left by Star1 makes Star2 light
// the second star of the bar.
TEST_F(StarBar, TheCountCarriesAcrossScenes) {
    Tap("Star1");
    Step(0.7);
    Load("EventSelection");
    Frames(2);
    Load("Starvane Paint");
    Step(1.1);
    EXPECT_EQ(star_gotopos::counter, 0);
    Tap("Star2");
    Step(0.6);
    EXPECT_EQ(BarStarScale(1), 1);
}

struct BadData {
    const char* what;
    // Runs after the fixture's constructor has loaded the scene, so it damages live objects and
    // statics.
    std::function<void()> spoil;
    const char* logged;
    friend void PrintTo(const BadData& d, std::ostream* os) { *os << d.what; }
};

class StarBarBadData : public StarBar, public ::testing::WithParamInterface<BadData> {};

// One sequence serves the whole table. It presses a star, waits for the bonus flight and presses
// the bonus star, so that each row's damage is met somewhere along the way.
TEST_P(StarBarBadData, IsLoggedAndThatStepSkipped) {
    GetParam().spoil();
    engine::Log::StartCapture();
    Tap("Star1");
    Step(0.7);
    Step(9);  // the bonus star's first flight
    Tap("BonusStar");
    Step(5);
    EXPECT_TRUE(engine::Log::Contains(GetParam().logged, engine::LogLevel::Error)) << GetParam().what;
    EXPECT_EQ(Scene(), "Starvane Paint");
}

std::string Describe(const ::testing::TestParamInfo<BadData>& info) { return info.param.what; }

// The two index messages come from the counter's next value: from -1 the first press asks the
// emptied list for image 0, and from 7 it asks for image 8.
INSTANTIATE_TEST_SUITE_P(
    Table, StarBarBadData,
    ::testing::Values(
        BadData{"ShortStarList", [] { Named(nullptr, "Star1")->GetComponent<star_gotopos>()->stars.clear(); },
                "no star image 0"},
        BadData{"NoPressSound", [] { engine::Engine::Current().DestroyImmediate(Named(nullptr, "star_press")); },
                "no object named 'star_press'"},
        BadData{"NoBonusTag", [] { Named(nullptr, "BonusStar")->tag = "Untagged"; }, "tagged 'flying_star'"},
        BadData{"NoFlightPath", [] { engine::Engine::Current().DestroyImmediate(Named(nullptr, "star_path1")); },
                "\"star_path1\" was not found"},
        BadData{"CounterPastTheBar", [] { star_gotopos::counter = 7; }, "no star image 8"}),
    Describe);

}  // namespace
}  // namespace game::testing
