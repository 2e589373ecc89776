/*
 * Runs a short countdown in a coroutine before an interstitial, and ties the medium rectangle to
 * the enabling and disabling of its panel.
 */
#include "game/core/LoadingADPanel.h"

#include "game/monetization/MonetizationServices.h"

namespace game {

void LoadingADPanel::LoadingPanel(const std::string& placement) {
    // Checked before the panel opens, so with no ad ready nothing appears and no coroutine starts.
    if (!MonetizationServices::Ads::HasInterstitial()) return;
    if (panel) panel->SetActive(true);
    StartCoroutine(Countdown(placement));
}

void LoadingADPanel::Show(const char* text) {
    if (loadingAdText) loadingAdText->text = text;
}

// The placement is taken by value because the coroutine outlives the call that started it. The
// waits add up to 3.3 seconds.
engine::Routine LoadingADPanel::Countdown(std::string placement) {
    Show("Loading Ad in 3");
    co_await engine::WaitForSeconds{1};
    Show("Loading Ad in 2");
    co_await engine::WaitForSeconds{1};
    Show("Loading Ad in 1");
    co_await engine::WaitForSeconds{1};
    Show("Loading Ad in 0");
    co_await engine::WaitForSeconds{0.3};
    if (panel) panel->SetActive(false);
    MonetizationServices::Ads::ShowInterstitial(placement);
}

const engine::MethodTable& LoadingADPanel::Methods() const {
    static const engine::MethodTableOf<LoadingADPanel> table{
        {"LoadingPanel", &LoadingADPanel::LoadingPanel},
    };
    return table;
}

void BigBannerExit::OnEnable() { MonetizationServices::Ads::ShowMREC(); }
void BigBannerExit::OnDisable() { MonetizationServices::Ads::HideMREC(); }

}  // namespace game
