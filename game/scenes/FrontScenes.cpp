// The scene data of the splash, the two loader scenes and the screens still to come.
#include <string>

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/Loaders.h"
#include "game/frontend/PerformanceHandler.h"
#include "game/frontend/PlaceholderScreen.h"
#include "game/frontend/Splash.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/SceneTable.h"

namespace game {

namespace {
using engine::GameObject;

engine::Image* Bar(engine::SceneBuilder& s, GameObject* parent, std::string name, engine::Vec2 position) {
    GameObject* back = s.Image(parent, name + "Back", position, {800, 60}, SceneSprite("ui/bar_back", {800, 60}));
    auto* fill = s.Image(back, std::move(name), {0, 0}, {790, 50}, SceneSprite("ui/bar_fill", {790, 50}))
                     ->GetComponent<engine::Image>();
    fill->SetFillAmount(0);
    return fill;
}

engine::Animator& OneShotEvent(GameObject* go, std::string state, float at, std::string function) {
    return go->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = std::move(state), .length = at, .events = {{at, std::move(function)}}}});
}
}  // namespace

void BuildSplashScene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    GameObject* bg = s.Image(canvas, "Bg", {0, 0}, {1080, 1920});
    GameObject* splash = s.Object("Splash", canvas);
    auto& anim = splash->AddComponent<SplashAnim>();
    anim.Bg = bg;
    for (int i = 1; i <= 3; ++i) anim.BgImages.push_back(SceneSprite("splash/bg_" + std::to_string(i), {1080, 1920}));
    // The splash animation asks for the hub early; the bar below usually gets there first.
    OneShotEvent(splash, "SplashIntro", 0.5f, "LoadnewScene");

    auto& loader = s.Object("SplashLoading", canvas)->AddComponent<Splashoading>();
    loader.isOK = true;
    loader.Bar = Bar(s, canvas, "LoadingBar", {0, -700});
    s.Object("AbTesting", canvas)->AddComponent<AbTestingSet>();

    if (!s.engine.FindObjectOfType<PerformanceHandler>(true))
        s.Object("PerformanceHandler")->AddComponent<PerformanceHandler>();
}

void BuildLoadingScene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    s.Text(canvas, "LoadingCaption", {0, -600}, {600, 80}, "Loading...");
    s.Object("Loading", canvas)->AddComponent<Loading>().MyBar = Bar(s, canvas, "MyBar", {0, -700});
    GameObject* loaderObj = s.Object("SplashLoading", canvas);
    loaderObj->AddComponent<Splashoading>().Bar = Bar(s, canvas, "LoadingBar", {0, -800});
    loaderObj->AddComponent<SplashAnmation>();
    OneShotEvent(loaderObj, "LoadingIntro", 1.5f, "AnimationEnd");
}

void BuildLoading2Scene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    GameObject* tap = s.Button(canvas, "LoadingHandler", {0, 0}, {1080, 1920});
    auto& loader = tap->AddComponent<LoadingHandeler_TQ>();
    loader.sceneUnloking = SceneUnlocking::FromSceneString;
    loader.slider = Bar(s, canvas, "Bar", {0, -700});
    loader.sliderText = s.Text(canvas, "Percent", {0, -620}, {200, 60}, "0%")->GetComponent<engine::Text>();
    loader.loadingCaption = s.Text(canvas, "LoadingCaption", {0, -520}, {600, 80}, "Loading...");
    loader.tapToContinueObj = s.Text(canvas, "TapToContinue", {0, -520}, {600, 80}, "Tap to continue");
    loader.tapToContinueObj->SetActive(false);
    s.OnClick(tap, loader, "LoadNextScene");
}

void BuildPlaceholderScene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    s.Text(canvas, "Title", {0, 300}, {900, 120}, s.engine.scenes().activeSceneName());
    s.Text(canvas, "ComingSoon", {0, 100}, {900, 80}, "Coming soon");
    auto& screen = canvas->AddComponent<PlaceholderScreen>();
    s.OnClick(s.Button(canvas, "HomeBtn", {0, -300}, {300, 120}, SceneSprite("ui/home", {300, 120})), screen, "Home");
}

}  // namespace game
