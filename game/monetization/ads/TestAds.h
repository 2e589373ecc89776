#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace game::monetization {

// The services' ad test screen: one button for each kind of advertisement, the banner and
// MREC calls, the no-internet check, two toasts and a reload of the screen.
class TestAds final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> rewardCountText;  // scene-set
    int rewardCount = 0;

    void ShowInterstitial();
    void ShowRewarded();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowMRec();
    void HideMRec();
    void DestroyMRec();
    void CheckInternet();
    void ShortToast();
    void LongToast();
    void ReloadScene();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game::monetization
