/*
 * Checks how the ad networks start: when they are built, what can hold MAX back, which unit ids
 * they receive and which consent they are given. The tests put device data, remote settings, the
 * ids asset or preferences in place first, because the start reads them, and then let simulated
 * time run. Afterwards they look at AdsManager::adNetworks, where MAX is at index 0 and AdMob at
 * index 1, at the simulated networks behind it, and at the captured log.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "engine/resources/Resources.h"
#include "game/monetization/ads/AdUnit.h"

namespace monetization_test {
namespace {

using game::monetization::AdNetworkController;
using game::monetization::BannerAdUnit;
using game::monetization::IntersitialAdUnit;

TEST_F(AdsFixture, TheNetworksAreBuiltTwoSecondsAfterTheStartMaxFirstAndASecondStartOnlyWarns) {
    AdsManager::Initialize();
    // The second call must not queue another build: the list below has two networks, not four.
    AdsManager::Initialize();
    EXPECT_EQ(TakeCount("[SDK] Ads already initialized."), 1u);
    // The two checks bracket the delay: nothing at 1.98 s, both networks at 2.03 s.
    Run(1.98);
    EXPECT_TRUE(AdsManager::adNetworks.empty());
    Run(0.05);
    // The lines below index the list, so a wrong size has to stop the test here.
    ASSERT_EQ(AdsManager::adNetworks.size(), 2u);
    // Asking a network to start and its being ready are separate states. The call has been made at
    // this point, while IsInitialized() waits for the network's answer.
    EXPECT_TRUE(max().initializeCalled());
    EXPECT_TRUE(admob().initializeCalled());
    EXPECT_FALSE(AdsManager::adNetworks[0]->IsInitialized());  // not before the network reports ready
    Run(1.0);
    EXPECT_TRUE(AdsManager::adNetworks[0]->IsInitialized());
    EXPECT_TRUE(AdsManager::adNetworks[1]->IsInitialized());
    const auto log = TakeLog();
    EXPECT_EQ(Count(log, "[Applovin] Successfully Initialized"), 1u);
    EXPECT_EQ(Count(log, "[Admob] Successfully initialized"), 1u);
}

// A device and a remote setting, with whether MAX is expected to start under them.
struct MemoryCase {
    int memoryMb;
    bool disableSwitch;
    bool maxStarts;
};

class MaxOnSmallDevices : public AdsFixture, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(MaxOnSmallDevices, TheRemoteSwitchKeepsMaxOffAt2048MbAndAdmobServesAlone) {
    device.systemMemorySize = GetParam().memoryMb;
    RemoteAds(GetParam().disableSwitch ? R"({"DisableMaxOn2GBDevices":true})" : R"({"DisableMaxOn2GBDevices":false})");
    // No network is named here, so which banner shows below depends on whether MAX came up.
    Fill(AdKind::Banner, 1);
    Start();
    EXPECT_EQ(AdsManager::adNetworks[0]->IsInitialized(), GetParam().maxStarts);
    // The refusal is logged once when MAX is held back and not at all when it starts.
    EXPECT_EQ(TakeCount("Failed to initialize MAX because 2GB devices are disabled via remote config!"),
              GetParam().maxStarts ? 0u : 1u);
    AdsManager::ShowBanner();
    Run(1.2);
    // Just one of the two banners may show: MAX's when it started, AdMob's when it did not.
    EXPECT_EQ(Visible(0, AdKind::Banner), GetParam().maxStarts);
    EXPECT_EQ(Visible(1, AdKind::Banner), !GetParam().maxStarts);
}

// 2048 MB with the switch on is held back, and 2049 is the first size above the limit. 1024 MB
// with the switch off starts, so little memory alone does not stop MAX.
INSTANTIATE_TEST_SUITE_P(Table, MaxOnSmallDevices,
                         ::testing::Values(MemoryCase{2048, true, false}, MemoryCase{2049, true, true},
                                           MemoryCase{1024, false, true}));

TEST_F(AdsFixture, MaxReportsItsStartWithWhetherItFoundACountry) {
    for (const char* country : {"DE", ""}) {
        SCOPED_TRACE(country);
        // A repeated start within one launch only warns, so each country needs a launch of its
        // own.
        Relaunch();
        CreateAnalytics();
        max().answers.countryCode = country;
        // Throws away what was sent before the start, leaving only the start's own events to
        // search.
        appMetrica().log().Drain();
        Start();
        std::vector<std::string> found;
        for (auto& r : appMetrica().log().Drain())
            if (r.value("name", "") == "Monetization" && r.value("json", "").find("Applovin") != std::string::npos)
                found.push_back(r["json"]);
        // *country is the first character, which is zero for an empty string. "DE" expects
        // {"Applovin":{"Initialized":true,"CountryFound":true}}.
        const std::string expected = std::string(R"({"Applovin":{"Initialized":true,"CountryFound":)") + (*country ? "true" : "false") + "}}";
        // Comparing the whole list also fails when the event is sent twice or not at all.
        EXPECT_EQ(found, std::vector<std::string>{expected});
    }
}

// One "Applovin" member of the asset and the ids two of its units should end up with. The name
// becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct IdsCase {
    const char* name;
    const char* applovin;  // the asset's "Applovin" member
    const char* interstitialId;  // what the MAX interstitial unit got ("" none)
    const char* bannerId;
};

class UnitIds : public AdsFixture, public ::testing::WithParamInterface<IdsCase> {};

TEST_P(UnitIds, TheFirstEntryOfAFormatWinsEvenWhenEmpty) {
    engine.resources().RegisterText("Configurations/AdUnitsSettings",
                                    std::string(R"({"ShowAppopenOnLoad":false,"Applovin":)") + GetParam().applovin + "}");
    Start();
    const AdNetworkController& maxNet = *AdsManager::adNetworks[0];
    EXPECT_TRUE(maxNet.IsInitialized()) << "a network counts as up whatever ids it got";
    auto* interstitial = maxNet.GetAdType2<IntersitialAdUnit>();
    auto* banner = maxNet.GetAdType2<BannerAdUnit>();
    EXPECT_EQ(interstitial->unitId(), GetParam().interstitialId);
    EXPECT_EQ(banner->unitId(), GetParam().bannerId);
    // A request passes over a unit without an id, naming its type.
    engine::Log::TakeCaptured();
    // True for the rows that expect no banner id. The log was emptied just before, so lines from
    // the start cannot satisfy the count.
    if (!*GetParam().bannerId) {
        AdsManager::ShowBanner();
        EXPECT_GE(TakeCount("No ad found for type : Monetization.Runtime.Ads.BannerAdUnit"), 1u);
    }
}

// In "firstEmpty" the empty entry of type 0 comes first and "i2" is not used in its place. In
// "unknownFormat" the entry of type 9 does not keep the later banner entry from being read.
INSTANTIATE_TEST_SUITE_P(
    Table, UnitIds,
    ::testing::Values(
        IdsCase{"both", R"({"AdUnitsInfo":[{"AdType":0,"AdUnitId":"i1"},{"AdType":3,"AdUnitId":"b1"}]})", "i1", "b1"},
        IdsCase{"firstEmpty", R"({"AdUnitsInfo":[{"AdType":0,"AdUnitId":""},{"AdType":0,"AdUnitId":"i2"}]})", "", ""},
        IdsCase{"noList", R"({"AppKey":"k"})", "", ""},
        IdsCase{"unknownFormat", R"({"AdUnitsInfo":[{"AdType":9,"AdUnitId":"x"},{"AdType":3,"AdUnitId":"b3"}]})", "", "b3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, AnAssetEntryOfUnknownFormatIsLoggedAndSkipped) {
    engine.resources().RegisterText("Configurations/AdUnitsSettings",
                                    R"({"Applovin":{"AdUnitsInfo":[{"AdType":9,"AdUnitId":"x"}]}})");
    Start();
    EXPECT_EQ(TakeCount("an entry of unknown format 9 is skipped"), 1u);
    // One bad entry costs only itself; the network still comes up.
    EXPECT_TRUE(AdsManager::adNetworks[0]->IsInitialized());
}

TEST_F(AdsFixture, TestModeUsesTheSampleUnitsWithoutAnAppOpenAndRegistersAMaxTestDevice) {
    engine.resources().RegisterText("Configurations/AdUnitsSettings", R"({"TestAds":true})");
    device.advertisingId = "device-ad-id";
    Start();
    const AdNetworkController& admobNet = *AdsManager::adNetworks[1];
    EXPECT_EQ(admobNet.GetAdType2<BannerAdUnit>()->unitId(), "sample-admob-banner");
    // In test mode the MREC has the same sample id as the banner.
    EXPECT_EQ(admobNet.GetAdType2<game::monetization::MRecAdUnit>()->unitId(), "sample-admob-banner");
    EXPECT_TRUE(admobNet.GetAdType2<game::monetization::AppOpenAdUnit>()->IsAdUnitEmpty());
    EXPECT_EQ(max().testDeviceCount(), 1u);
    // The advertising id goes to MAX but into no log.
    for (auto& r : max().log().All()) EXPECT_EQ(platform::WriteJson(r).find("device-ad-id"), std::string::npos);
}

TEST_F(AdsFixture, ConsentReachesMaxBeforeItStartsAndAdmobRequestsCarryThePersonalisation) {
    for (bool personalised : {false, true}) {
        SCOPED_TRACE(personalised);
        // Consent is passed on during the start, so the second value needs a fresh launch.
        Relaunch();
        game::monetization::MonetizationPreferences::PersonalizedAds.Set(personalised);
        Fill(AdKind::Interstitial, 1);
        engine::Log::TakeCaptured();
        Start();
        // The two flags are opposites: DoNotSell is the preference inverted, HasUserConsent is the
        // preference itself.
        EXPECT_EQ(max().doNotSell(), !personalised);
        EXPECT_EQ(max().hasUserConsent(), personalised);
        auto lines = TakeLinesWith("[Applovin] ");
        const std::string dns = std::string("[Applovin] DoNotSell : ") + (personalised ? "False" : "True");
        const std::string huc = std::string("[Applovin] HasUserConsent : ") + (personalised ? "True" : "False");
        // Gives a line's position, or the position past the end when it is absent. A missing
        // DoNotSell or HasUserConsent line therefore fails the order checks below.
        auto at = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) - lines.begin(); };
        EXPECT_LT(at(dns), at(huc));
        EXPECT_LT(at(huc), at("[Applovin] Successfully Initialized"));
        // Without a request the loop below would check nothing and pass.
        ASSERT_FALSE(admob().requests().empty());
        // "npa" asks for non-personalised ads, so it is "1" when personalisation is off. at()
        // throws when a request lacks the key, which fails the test.
        for (const auto& extras : admob().requests()) EXPECT_EQ(extras.at("npa"), personalised ? "0" : "1");
    }
}

}  // namespace
}  // namespace monetization_test
