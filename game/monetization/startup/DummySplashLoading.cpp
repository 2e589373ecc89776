/*
 * Waits for the privacy acceptance, then fills the bar frame by frame and loads the next scene.
 * The subscription lasts while the component is enabled.
 */
#include "game/monetization/startup/DummySplashLoading.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/monetization/privacy/PrivacyPolicyPanel.h"

namespace game::monetization {

void DummySplashLoading::OnEnable() {
    engine::Ref<DummySplashLoading> self(this);
    subscription_ = PrivacyPolicyPanel::AddOnPolicyAccepted([self] {
        if (auto* splash = self.Get()) splash->LoadSplash();
    });
}

void DummySplashLoading::OnDisable() {
    // Zero marks that there is no subscription to remove.
    if (subscription_) PrivacyPolicyPanel::RemoveOnPolicyAccepted(subscription_);
    subscription_ = 0;
}

void DummySplashLoading::LoadSplash() { StartCoroutine(Fill()); }

engine::Routine DummySplashLoading::Fill() {
    float progress = 0;
    for (;;) {
        // A zero or negative duration would break the division; 0.001 makes the bar fill almost at
        // once.
        const float duration = loadingDuration > 0 ? loadingDuration : 0.001f;
        progress += float(engine::Time::deltaTime()) / duration;
        if (auto* image = fillImage.Get()) image->SetFillAmount(progress);
        // Waiting before the test lets the full bar stay for a frame before the scene changes. At
        // 3 s and 0.1 s frames, about 30 steps fill it.
        co_await engine::NextFrame{};
        if (progress >= 1) {
            engine().scenes().LoadScene(1);
            co_return;
        }
    }
}

}  // namespace game::monetization
