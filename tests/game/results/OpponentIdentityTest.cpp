// The opponent's identity draw and the contest-event rotation of the versus intro.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"
#include "game/core/MultiDescriptionPanel.h"
#include "game/core/MultiplayerOpenentSelectionControler.h"
#include "game/core/StoredKeys.h"

namespace game::testing {
namespace {

// Checks two small rule sets that pick who the player meets and which event is played. The plain
// functions are tested first with values on both sides of each boundary, then the controller that
// draws the random inputs is compared with those same functions. The event part runs a panel on a
// bare engine and follows a stored counter that each intro reads, shows and moves on. The chosen
// event also lands in static fields, so the fixture resets the constants before each test.
TEST(OpponentIdentity, CountryBandsAndTheGenderRule) {
    struct Case {
        int t, country;
    } const bands[] = {{0, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {29, 2}};
    for (const auto& c : bands) EXPECT_EQ(CountryTypeFor(c.t), c.country) << "t=" << c.t;

    // Draws split between 5 and 6, and country 1 turns the split round: a draw of 5 is a girl in
    // countries 0 and 2 but a boy in country 1.
    struct Gender {
        int country, draw;
        bool boy;
    } const genders[] = {
        {0, 1, false}, {0, 5, false}, {0, 6, true}, {0, 9, true},  //
        {1, 1, true},  {1, 5, true},  {1, 6, false}, {1, 9, false},  //
        {2, 1, false}, {2, 5, false}, {2, 6, true}, {2, 9, true},
    };
    for (const auto& g : genders)
        EXPECT_EQ(IsBoyFor(g.country, g.draw), g.boy) << "country " << g.country << " draw " << g.draw;
}

TEST(OpponentIdentity, DrawsCoverEveryBandAndGenderDrawAndAgreeWithTheRule) {
    engine::Log::SetEcho(false);
    engine::Engine e(engine::EngineOptions{.seed = 11});
    auto& c = e.CreateObject("MultiplayerOpenentSelectionControler")->AddComponent<MultiplayerOpenentSelectionControler>();
    std::set<int> countries, draws;
    for (int i = 0; i < 400; ++i) {
        c.ShowCharecterInGame();
        countries.insert(c.randContryType);
        draws.insert(c.randPlyerType);
        // The controller's flag is compared with the rule for the numbers it has just drawn; the
        // assert ends the test at the first disagreement.
        ASSERT_EQ(c.GenderCheck, IsBoyFor(c.randContryType, c.randPlyerType));
    }
    // Comparing whole sets catches both a value that never comes up and one outside the range,
    // such as a draw of 0 or 10.
    EXPECT_EQ(countries, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(draws, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Builds the panel without the contest scene: four cards and four video buttons as its children,
// named from 1 but indexed from 0. The cards start hidden, so a lit one is the work of
// ChangeEvent. All slots are filled before the first step, so the panel has them from its first
// frame.
struct Rotation : ::testing::Test {
    engine::Engine e{engine::EngineOptions{.seed = 5}};
    MultiDescriptionPanel* panel = nullptr;

    void SetUp() override {
        engine::Log::SetEcho(false);
        GameConstants::Reinitialise();
        auto* go = e.CreateObject("VersesPanel");
        panel = &go->AddComponent<MultiDescriptionPanel>();
        for (int i = 0; i < 4; ++i) {
            panel->GlowCards[size_t(i)] = e.CreateObject("GlowCard" + std::to_string(i + 1), go);
            panel->GlowCards[size_t(i)]->SetActive(false);
            panel->VideoBtns[size_t(i)] = e.CreateObject("VideoBtn" + std::to_string(i + 1), go);
        }
        e.Step();
    }
};

TEST_F(Rotation, EachStoredEventShowsItsCardAndNameAndStepsOn) {
    struct Case {
        int stored;  // "EventCheck" before the intro
        int event;
        const char* mode;
    } const cases[] = {
        {0, 0, "HeavenlyWedding_Event"}, {1, 1, "DestinationElegance_Event"}, {2, 2, "CulturalElegance_Event"},
        {3, 3, "MajesticEntries_Event"}, {4, 0, "HeavenlyWedding_Event"},    {9, 0, "HeavenlyWedding_Event"},
        {-2, 0, "HeavenlyWedding_Event"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Prefs::SetInt(keys::EventCheck, c.stored);
        // FirstCheck is put back to 0 for each case, so the 1 read below was written by this call.
        engine::Prefs::SetInt(keys::FirstCheck, 0);
        panel->ChangeEvent();
        EXPECT_EQ(MultiDescriptionPanel::EventNo, c.event);
        EXPECT_EQ(GameConstants::UpDateEventNo, c.event);
        EXPECT_EQ(GameConstants::ModeName, c.mode);
        // The number stored is the next event, not wrapped: after event 3 it is 4, and the next
        // intro reads that 4 as event 0. The out-of-range 9 and -2 also show event 0 and so leave
        // 1 behind.
        EXPECT_EQ(engine::Prefs::GetInt(keys::EventCheck), c.event + 1);
        EXPECT_EQ(engine::Prefs::GetInt(keys::FirstCheck), 1);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(panel->GlowCards[size_t(i)]->activeSelf(), i == c.event) << "glow card " << i + 1;
            EXPECT_EQ(panel->VideoBtns[size_t(i)]->activeSelf(), i != c.event) << "video button " << i + 1;
        }
    }
}

TEST_F(Rotation, AFreshInstallStartsAtTheFirstEventAndTheFifthIntroReturnsToIt) {
    std::string seen;
    // Nothing is stored at the start, so the first call shows 0 and stores 1. The fourth shows 3
    // and stores 4, which lies past the last event, so the fifth shows 0.
    for (int intro = 0; intro < 5; ++intro) {
        panel->ChangeEvent();
        seen += std::to_string(MultiDescriptionPanel::EventNo);
    }
    EXPECT_EQ(seen, "01230");
}

}  // namespace
}  // namespace game::testing
