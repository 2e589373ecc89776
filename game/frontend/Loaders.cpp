/*
 * Runs two loading screens. LoadingHandeler_TQ starts loading the target scene with activation
 * held back, fills its bar, and lets the scene in only once LoadNextScene is reached, by the
 * button or by its own timer. PreLoadScene therefore has to store sceneToLoad before
 * DeleteExtraAsset can release it. Loading just fills its bar over a fixed time and loads nothing
 * itself.
 */
#include "game/frontend/Loaders.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstants.h"
#include "game/monetization/MonetizationServices.h"

namespace game {

void LoadingHandeler_TQ::Start() {
    MonetizationServices::Ads::ShowBanner();
    // Overwrites whatever the scene data put in sceneName. The value matters only with
    // FromSceneString, since FromSceneIndex looks the name up by sceneIndex.
    sceneName = GameConstants::ScenetoLoad;
    if (!IsForCrossPromotion) {
        if (slider) slider->SetFillAmount(0);
        progress = 0;
        loadingButton = gameObject()->GetComponent<engine::Button>();
        if (loadingButton) loadingButton->interactable = false;
    }
    StartCoroutine(PreLoadScene());
}

engine::Routine LoadingHandeler_TQ::PreLoadScene() {
    if (IsForCrossPromotion) co_return;
    auto& scenes = engine().scenes();
    sceneToLoad = sceneUnloking == SceneUnlocking::FromSceneIndex ? scenes.LoadSceneAsync(scenes.NameOf(sceneIndex))
                                                                   : scenes.LoadSceneAsync(sceneName);
    // Holds the loaded scene back until DeleteExtraAsset sets this to true; otherwise it could
    // replace this screen before the bar is full.
    sceneToLoad->allowSceneActivation = false;
    while (slider && slider->fillAmount() < 1) {
        // The reported progress sets the step, not the bar's position: at 0.9 each pass adds 0.01,
        // so an empty bar needs about 100 passes of 0.022 s, some 2.2 s. At 0 the bar stands
        // still.
        progress = sceneToLoad->progress / 90;
        slider->SetFillAmount(slider->fillAmount() + progress);
        if (sliderText) sliderText->text = std::to_string(int(std::floor(slider->fillAmount() * 100))) + "%";
        co_await engine::WaitForSecondsRealtime{0.022};
    }
    co_await engine::WaitForSecondsRealtime{3};
    if (loadingButton) loadingButton->interactable = true;
    if (loadingCaption) loadingCaption->SetActive(false);
    if (tapToContinueObj) tapToContinueObj->SetActive(true);
    if (sliderText) sliderText->gameObject()->SetActive(false);
    co_await engine::WaitForSecondsRealtime{10};
    CallToNextScene();
}

void LoadingHandeler_TQ::LoadNextScene() {
    if (continued_) return;
    continued_ = true;
    MonetizationServices::Ads::ShowBanner();
    StartCoroutine(DeleteExtraAsset());
}

void LoadingHandeler_TQ::CallToNextScene() { LoadNextScene(); }

engine::Routine LoadingHandeler_TQ::DeleteExtraAsset() {
    auto& scenes = engine().scenes();
    // The preloaded scene is not active yet, so this unload answers harmlessly.
    scenes.UnloadScene(sceneUnloking == SceneUnlocking::FromSceneIndex ? scenes.NameOf(sceneIndex) : sceneName);
    auto released = engine().resources().UnloadUnusedAssets();
    // sceneToLoad is null on a cross-promotion screen, where PreLoadScene returns before loading.
    if (sceneToLoad) sceneToLoad->allowSceneActivation = true;
    co_await engine::WaitForOperation{released};
}

const engine::MethodTable& LoadingHandeler_TQ::Methods() const {
    static const engine::MethodTableOf<LoadingHandeler_TQ> table{
        {"LoadNextScene", &LoadingHandeler_TQ::LoadNextScene},
        {"CallToNextScene", &LoadingHandeler_TQ::CallToNextScene},
    };
    return table;
}

void Loading::Start() {
    MonetizationServices::Ads::HideBanner();
    if (MyBar) engine::Tweens::Fill(*MyBar, 1, 1.5f);
    Invoke("LoadNextScene", 1.5);
}

void Loading::LoadNextScene() { StartCoroutine(ShortWait()); }

engine::Routine Loading::ShortWait() { co_await engine::WaitForSecondsRealtime{0.01}; }

const engine::MethodTable& Loading::Methods() const {
    static const engine::MethodTableOf<Loading> table{{"LoadNextScene", &Loading::LoadNextScene}};
    return table;
}

}  // namespace game
