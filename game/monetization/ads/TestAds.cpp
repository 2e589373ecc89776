/*
 * Forwards each button of the test screen to the monetization services or to a toast, so the ad
 * calls take the same route as the game's. The only state is the reward count and its label, and
 * Methods pairs each handler with the name it is looked up by.
 */
#include "game/monetization/ads/TestAds.h"

#include <string>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "game/monetization/MonetizationServices.h"
#include "game/monetization/runtime/MobileToast.h"

namespace game::monetization {

using Ads = MonetizationServices::Ads;

void TestAds::ShowInterstitial() { Ads::ShowInterstitial("test_ads"); }

void TestAds::ShowRewarded() {
    // The reward can arrive after ReloadScene has removed this screen. The callback therefore
    // holds a Ref and stops when it comes back empty, where a plain pointer would dangle.
    engine::Ref<TestAds> self(this);
    Ads::ShowRewarded(
        [self] {
            auto* t = self.Get();
            if (!t) return;
            ++t->rewardCount;
            // The count has already gone up, so a missing label loses only the display.
            if (auto text = t->rewardCountText.Get()) text->text = "Reward Count : " + std::to_string(t->rewardCount);
        },
        "TestAds_Count");
}

void TestAds::ShowBanner() { Ads::ShowBanner(); }
void TestAds::HideBanner() { Ads::HideBanner(); }
void TestAds::DestroyBanner() { Ads::DestroyBanner(); }
void TestAds::ShowMRec() { Ads::ShowMRec(); }
void TestAds::HideMRec() { Ads::HideMRec(); }
void TestAds::DestroyMRec() { Ads::DestroyMRec(); }
void TestAds::CheckInternet() { MonetizationServices::Internet::ShowPanelIfRequired(); }
void TestAds::ShortToast() { MobileToast::Show("Short Toast", false); }
void TestAds::LongToast() { MobileToast::Show("Long Toast", true); }

void TestAds::ReloadScene() {
    auto& scenes = engine::Engine::Current().scenes();
    scenes.LoadScene(scenes.activeSceneName());
}

const engine::MethodTable& TestAds::Methods() const {
    // Built once, on the first call, and shared by all instances. A new handler needs an entry
    // here as well.
    static const engine::MethodTableOf<TestAds> table{
        {"ShowInterstitial", &TestAds::ShowInterstitial}, {"ShowRewarded", &TestAds::ShowRewarded},
        {"ShowBanner", &TestAds::ShowBanner},             {"HideBanner", &TestAds::HideBanner},
        {"DestroyBanner", &TestAds::DestroyBanner},       {"ShowMRec", &TestAds::ShowMRec},
        {"HideMRec", &TestAds::HideMRec},                 {"DestroyMRec", &TestAds::DestroyMRec},
        {"CheckInternet", &TestAds::CheckInternet},       {"ShortToast", &TestAds::ShortToast},
        {"LongToast", &TestAds::LongToast},               {"ReloadScene", &TestAds::ReloadScene},
    };
    return table;
}

}  // namespace game::monetization
