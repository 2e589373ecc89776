// The scene data of "TestAds": the services' ad test screen.
#include <array>

#include "engine/SceneBuilder.h"
#include "engine/ui/Text.h"
#include "game/monetization/ads/TestAds.h"
#include "game/scenes/SceneTable.h"

namespace game {
namespace {

// Builds a test screen whose buttons come from one table. A row gives the object's name, the
// TestAds method it calls and the words on it, and the builder lays the rows out in two columns
// and binds them to a single TestAds component. Methods are bound by name as text, so a row has to
// match the method's spelling. A new test needs just a new row and its method.
struct TestButton {
    const char* name;
    const char* handler;
    const char* label;
};

// Two columns of buttons, top to bottom.
constexpr std::array kButtons{
    TestButton{"InterstitialBtn", "ShowInterstitial", "Interstitial"},
    TestButton{"RewardedBtn", "ShowRewarded", "Rewarded"},
    TestButton{"ShowBannerBtn", "ShowBanner", "Show Banner"},
    TestButton{"HideBannerBtn", "HideBanner", "Hide Banner"},
    TestButton{"DestroyBannerBtn", "DestroyBanner", "Destroy Banner"},
    TestButton{"ShowMRecBtn", "ShowMRec", "Show MREC"},
    TestButton{"HideMRecBtn", "HideMRec", "Hide MREC"},
    TestButton{"DestroyMRecBtn", "DestroyMRec", "Destroy MREC"},
    TestButton{"InternetBtn", "CheckInternet", "Check Internet"},
    TestButton{"ShortToastBtn", "ShortToast", "Short Toast"},
    TestButton{"LongToastBtn", "LongToast", "Long Toast"},
    TestButton{"ReloadBtn", "ReloadScene", "Reload"},
};

}  // namespace

void BuildTestAdsScene(engine::SceneBuilder& s) {
    engine::GameObject* canvas = s.Canvas("Canvas");
    auto& test = s.Object("TestAds", canvas)->AddComponent<monetization::TestAds>();
    test.rewardCountText = s.Text(canvas, "RewardCountText", {0, 880}, {800, 80}, "Reward Count : 0", 48)
                               ->GetComponent<engine::Text>();
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const TestButton& b = kButtons[i];
        const float x = i % 2 == 0 ? -260.0f : 260.0f;
        // The integer division puts two entries on a row and must come before the conversion to
        // float. Entry 3 gives row 1, so y = 740 - 170 = 570 in the right column; the twelfth
        // entry ends at y = -110.
        const float y = 740.0f - 170.0f * float(i / 2);
        engine::GameObject* button = s.Button(canvas, b.name, {x, y}, {460, 130});
        s.Text(button, std::string(b.name) + "Label", {0, 0}, {440, 110}, b.label, 40)->GetComponent<engine::Text>()->color =
            {0.12f, 0.12f, 0.16f, 1};
        s.OnClick(button, test, b.handler);
    }
}

}  // namespace game
