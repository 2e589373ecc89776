/*
 * Checks the text commands that steer the simulated ad and consent services by running them
 * through app::Driver. A command's effect is verified in its JSON reply, in the simulators'
 * answers or in a later state query. The simulators and the monetization state are reached through
 * static calls and outlive a single test, so they are reset around each test that touches them.
 * The engine and the driver, in contrast, are created anew for each test.
 */
#include <gtest/gtest.h>

#include "app/AdCommands.h"
#include "app/ConsentCommands.h"
#include "engine/resources/Resources.h"
#include "platform/services/OutsideServices.h"
#include "app/Driver.h"
#include "engine/Engine.h"
#include "game/monetization/MonetizationReset.h"
#include "game/monetization/MonetizationServices.h"
#include "game/monetization/ads/AdsManager.h"
#include "platform/services/OutsideServices.h"

namespace apptest {
namespace {

using game::monetization::AdsManager;
using platform::services::AdKind;
using platform::services::OutsideServices;

// The engine is declared before the driver that refers to it, and both exist by the time the
// constructor body registers the commands. Resetting before the test as well as after it shields
// it from whatever ran earlier in the process.
struct AdCommandsFixture : ::testing::Test {
    AdCommandsFixture() {
        engine::Log::SetEcho(false);
        OutsideServices::Reset();
        game::monetization::ResetMonetizationState();
        app::AddAdCommands(driver);
    }
    ~AdCommandsFixture() override {
        OutsideServices::Reset();
        game::monetization::ResetMonetizationState();
    }
    engine::Engine e;
    app::Driver driver{e};
};

TEST_F(AdCommandsFixture, SetTheAnswersOfBothNetworksAndListTheRequestsOnce) {
    EXPECT_EQ(driver.Execute("ads rewarded withhold"), R"({"ok":true,"cmd":"ads","rewarded":"withhold"})");
    // The casts to the common base let two different simulator types share one initializer list.
    for (auto* n : {static_cast<platform::services::AdNetworkSim*>(&OutsideServices::Max()),
                    static_cast<platform::services::AdNetworkSim*>(&OutsideServices::Admob())}) {
        // "withhold" still fills the ad; only the reward is held back, so both values are checked.
        EXPECT_EQ(n->answers[AdKind::Rewarded].fillRate, 1);
        EXPECT_FALSE(n->answers[AdKind::Rewarded].reward);
    }
    EXPECT_EQ(driver.Execute("ads interstitial ready"), R"({"ok":true,"cmd":"ads","interstitial":"ready"})");
    EXPECT_EQ(OutsideServices::Admob().answers[AdKind::Interstitial].fillRate, 1);
    game::MonetizationServices::Ads::ShowInterstitial("JudgeScene_Ad");
    EXPECT_EQ(driver.Execute("ads requests"),
              R"({"ok":true,"cmd":"ads","requests":[{"operation":"ShowInterstitial","placement":"JudgeScene_Ad"}]})");
    // Reading the requests also empties the list, so the same query now returns nothing.
    EXPECT_EQ(driver.Execute("ads requests"), R"({"ok":true,"cmd":"ads","requests":[]})");
}

TEST_F(AdCommandsFixture, NetworkSettingsReachTheNamedNetworksOnly) {
    EXPECT_NE(driver.Execute("ads fill admob banner 0.5").find(R"("ok":true)"), std::string::npos);
    EXPECT_EQ(OutsideServices::Admob().answers[AdKind::Banner].fillRate, 0.5);
    // Still at its value from the reset, which shows that naming admob did not touch the other
    // network.
    EXPECT_EQ(OutsideServices::Max().answers[AdKind::Banner].fillRate, 0);
    driver.Execute("ads latency max start never");
    // "never" is stored as an empty latency rather than as a very large number.
    EXPECT_FALSE(OutsideServices::Max().answers.startLatency.has_value());
    driver.Execute("ads latency both all 2.5");
    // MRec is not named in the command, so finding 2.5 here shows that "all" reaches formats
    // beyond the obvious ones.
    EXPECT_EQ(OutsideServices::Max().answers[AdKind::MRec].loadLatency, 2.5);
    driver.Execute("ads fail max interstitial load Server busy today");
    // The error text is the whole rest of the line, spaces included; "off" then clears it to an
    // empty string.
    EXPECT_EQ(OutsideServices::Max().answers[AdKind::Interstitial].loadError, "Server busy today");
    driver.Execute("ads fail max interstitial load off");
    EXPECT_EQ(OutsideServices::Max().answers[AdKind::Interstitial].loadError, "");
    driver.Execute("ads revenue max rewarded 0.25");
    EXPECT_EQ(OutsideServices::Max().answers[AdKind::Rewarded].revenue, 0.25);
    driver.Execute("ads source Mintegral");
    EXPECT_EQ(OutsideServices::Max().answers.networkName, "Mintegral");
    EXPECT_NE(driver.Execute("ads state").find(R"("max":{"views":[])"), std::string::npos);
}

TEST_F(AdCommandsFixture, BadArgumentsGetAnErrorLineAndChangeNothing) {
    // The list mixes missing arguments, unknown words and values out of range, such as a fill rate
    // of 2. The failing command is printed with the assertion, since the loop shares one
    // expectation.
    for (const char* bad : {"ads rewarded maybe", "ads interstitial soon", "ads", "ads fly away", "ads fill max banner 2",
                            "ads fill moon banner 1", "ads fill max poster 1", "ads latency max start soon",
                            "ads fail max banner load", "ads fail max banner twice oops", "ads revenue max banner x",
                            "ads close", "ads click banner", "ads click interstitial"})
        EXPECT_NE(driver.Execute(bad).find(R"("ok":false)"), std::string::npos) << bad;
    // Two of the refused commands named a fill rate for a known banner format, one of them for
    // this network, and the value is still 0.
    EXPECT_EQ(OutsideServices::Max().answers[AdKind::Banner].fillRate, 0);
}

// Uses no fixture, so it performs the resets itself, at the start and again at the end.
TEST(ConsentCommands, SetTheServicesAnswersAndRefuseBadArguments) {
    engine::Log::SetEcho(false);
    platform::services::OutsideServices::Reset();
    engine::Engine e;
    app::Driver driver(e);
    app::AddConsentCommands(driver);
    // The order counts, because later commands replace earlier answers: "update never" follows
    // "update error", so the state below must show a null updateError, and "form wait" likewise
    // replaces the purposes string. In the same way "show ok" leaves showError null.
    for (const char* good : {"consent region eea", "consent update error The network is down", "consent update never",
                             "consent form purposes 11110010110", "consent form wait", "consent load error no form",
                             "consent show ok", "consent options required", "consent options error closed early",
                             "consent latency 0", "consent geography gdpr"})
        EXPECT_NE(driver.Execute(good).find(R"("ok":true)"), std::string::npos) << good;
    const std::string state = driver.Execute("consent state");
    // Each fragment is searched for separately, so the order of the fields in the reply does not
    // matter.
    for (const char* shown : {R"("region":"eea")", R"("update":"never")", R"("updateError":null)", R"("choice":"wait")",
                              R"("loadError":"no form")", R"("showError":null)", R"("optionsStatus":"Required")",
                              R"("optionsError":"closed early")"})
        EXPECT_NE(state.find(shown), std::string::npos) << shown << "\n" << state;
    // The geography command is checked through the engine's resources, where the debugging
    // configuration must now hold 1 for gdpr.
    EXPECT_NE(e.resources().LoadText("Configurations/ConsentDebugging")->find(R"("Geography":1)"), std::string::npos);
    // Latency is tried on both sides of its range, with -1 and 99, while 0 was accepted above.
    // "update error" without a message is refused, and so is an extra word after "state".
    for (const char* bad : {"consent", "consent region moon", "consent update maybe", "consent update error", "consent form yes",
                            "consent form purposes 11x", "consent latency -1", "consent latency 99", "consent geography mars",
                            "consent options sometimes", "consent state now"})
        EXPECT_NE(driver.Execute(bad).find(R"("ok":false)"), std::string::npos) << bad;
    platform::services::OutsideServices::Reset();
}

}  // namespace
}  // namespace apptest
