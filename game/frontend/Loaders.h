#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

enum class SceneUnlocking { FromSceneString = 0, FromSceneIndex = 1 };

// "Loading2": preloads the scene named in GameConstants::ScenetoLoad behind a bar, then
// continues on a tap or by itself.
class LoadingHandeler_TQ : public engine::Behaviour {
public:
    bool IsForCrossPromotion = false;
    SceneUnlocking sceneUnloking = SceneUnlocking::FromSceneIndex;
    int sceneIndex = 0;
    std::string sceneName;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::Text> sliderText;
    engine::Ref<engine::GameObject> loadingCaption;
    engine::Ref<engine::GameObject> tapToContinueObj;
    engine::Ref<engine::Button> loadingButton;
    engine::AsyncOperationPtr sceneToLoad;
    float progress = 0;

    void Start() override;
    void LoadNextScene();
    void CallToNextScene();

    const engine::MethodTable& Methods() const override;

private:
    engine::Routine PreLoadScene();
    engine::Routine DeleteExtraAsset();
    bool continued_ = false;  // the tap and the timer both ask; the scene moves on once
};

// The bar of "Loading"; the scene change itself belongs to the scene's other loader.
class Loading : public engine::Behaviour {
public:
    engine::Ref<engine::Image> MyBar;

    void Start() override;
    void LoadNextScene();

    const engine::MethodTable& Methods() const override;

private:
    engine::Routine ShortWait();
};

}  // namespace game
