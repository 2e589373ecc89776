// The scene data of the splash, the two loader scenes and the screens still to come.
#include <string>

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/BrandSplash.h"
#include "game/frontend/DressAndMakeUpSelection.h"
#include "game/frontend/Loaders.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/PerformanceHandler.h"
#include "game/frontend/PlaceholderScreen.h"
#include "game/frontend/ScreenHelpers.h"
#include "game/frontend/SoundIcon.h"
#include "game/frontend/Splash.h"
#include "game/frontend/DailyReward.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/PlayOnPolicyAccepted.h"
#include "game/scenes/SceneEffects.h"
#include "game/scenes/HubEventLocks.h"
#include "game/scenes/SceneLabels.h"
#include "game/scenes/SceneTable.h"

namespace game {

namespace {
using engine::GameObject;

// Builds an empty bar and returns the fill's Image, which is what the loaders drive. The fill is a
// child of its back and 10 smaller each way, leaving a rim of 5. The fill carries the given name
// and the back adds "Back", as in "LoadingBar" and "LoadingBarBack".
engine::Image* Bar(engine::SceneBuilder& s, GameObject* parent, std::string name, engine::Vec2 position) {
    GameObject* back = s.Image(parent, name + "Back", position, {800, 60}, SceneSprite("ui/bar_back", {800, 60}));
    // `name` may be moved only here, after the back has read it.
    auto* fill = s.Image(back, std::move(name), {0, 0}, {790, 50}, SceneSprite("ui/bar_fill", {790, 50}))
                     ->GetComponent<engine::Image>();
    fill->SetFillAmount(0);
    return fill;
}

// Gives the object one state that lasts exactly until its event: with `at` 1.5 the state is 1.5 s
// long and calls `function` at its end. The function is given by name, so a component on the same
// object has to provide it.
engine::Animator& OneShotEvent(GameObject* go, std::string state, float at, std::string function) {
    return go->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = std::move(state), .length = at, .events = {{at, std::move(function)}}}});
}

// The maker's brand over the splash art: everything starts off-screen or at scale 0.
void BuildBrandSplash(engine::SceneBuilder& s, GameObject* canvas) {
    // Each picture is handed to the script, which needs them all to play the brand's entrance.
    GameObject* brand = s.Object("BrandSplash", canvas);
    auto& script = brand->AddComponent<NewLoadingTumblewickScript>();
    // A picture 1920 high at y -1920 reaches only to -960, the edge of the screen, so none of it
    // shows yet.
    script.Background =
        s.Image(brand, "BrandBg", {0, -1920}, {1080, 1920}, SceneSprite("splash/brand_bg", {1080, 1920}));
    script.Girl = s.Image(brand, "BrandGirl", {0, 200}, {600, 900}, SceneSprite("splash/brand_girl", {600, 900}));
    script.Girl->SetLocalScale({0, 0, 0});
    // Letters stand at x -200, 0 and 200. Names and sprites count from 1 and the script's slots
    // from 0, so "BrandLetter1" is Letters[0].
    for (int i = 0; i < 3; ++i) {
        const std::string name = "BrandLetter" + std::to_string(i + 1);
        GameObject* letter = s.Image(brand, name, {-200.0f + 200.0f * float(i), -400}, {180, 220},
                                     SceneSprite("splash/brand_letter_" + std::to_string(i + 1), {180, 220}));
        letter->SetLocalScale({0, 0, 0});
        script.Letters[size_t(i)] = letter;
    }
    script.BrandCaption = s.Text(brand, "BrandCaption", {0, -620}, {800, 80}, "Sorvenna Games");
    // The caption keeps its place and scale and is switched off instead.
    script.BrandCaption->SetActive(false);
}

// Builds the bar component on its own object but lays its pictures and buttons directly on the
// canvas, filling the component's fields as it goes. The component is returned so that the scene
// can bind further clicks to it.
DressAndMakeUpSelection& BuildOlderTopBar(engine::SceneBuilder& s, GameObject* canvas) {
    auto& bar = s.Object("TopBar", canvas)->AddComponent<DressAndMakeUpSelection>();
    GameObject* sounds = s.Object("Sounds", canvas);
    for (int i = 1; i <= 3; ++i)
        bar.SoundsArray.push_back(&s.Object("Click" + std::to_string(i), sounds)->AddComponent<engine::AudioSource>());
    // Has to come before the two pictures below, which read `Photos.front()`. Sprite number i
    // lands at index i - 1, so pic_1 is the one shown at first.
    for (int i = 1; i <= 16; ++i) bar.Photos.push_back(SceneSprite("profile/pic_" + std::to_string(i), {120, 120}));
    bar.MyPic = s.Image(canvas, "MyPic", {-330, 860}, {120, 120}, bar.Photos.front())->GetComponent<engine::Image>();
    bar.ProfilePhotoOnBar = s.Image(canvas, "ProfilePhotoOnBar", {-460, 700}, {100, 100}, bar.Photos.front());
    GameObject* xpBack = s.Image(canvas, "XpBar", {-200, 760}, {300, 40}, SceneSprite("ui/bar_back", {300, 40}));
    bar.fillbar = s.Image(xpBack, "fillbar", {0, 0}, {296, 36}, SceneSprite("ui/bar_fill", {296, 36}));
    bar.fillbar->GetComponent<engine::Image>()->SetFillAmount(0);
    bar.LevelNoText = s.Text(canvas, "LevelNoText", {-20, 760}, {80, 60}, "1");
    GameObject* coins = s.Image(canvas, "CoinsBar", {160, 860}, {240, 80}, SceneSprite("ui/coin_bar", {240, 80}));
    bar.CoinsAre = s.Text(coins, "CoinsAre", {30, 0}, {160, 60}, "00")->GetComponent<engine::Text>();

    // `handler` is a name looked up on the bar component and `label` is what the player reads;
    // they may differ, as with "VisitSite" and "Our Site".
    struct BarButton {
        const char* name;
        engine::Vec2 position;
        engine::Vec2 size;
        const char* handler;
        const char* label;
    };
    // The side column stands inside the screen's right edge.
    static constexpr BarButton kBarButtons[] = {
        {"HomeBtn", {-300, -700}, {300, 110}, "Home", "Home"},
        {"BackBtn", {300, -700}, {300, 110}, "BackBtn", "Back"},
        {"RateBtn", {430, 740}, {200, 100}, "YesRateApp", "Rate Us"},
        {"VisitSiteBtn", {430, 620}, {200, 100}, "VisitSite", "Our Site"},
        {"MoreGamesBtn", {430, 500}, {200, 100}, "MoreGames", "More Games"},
    };
    for (const BarButton& b : kBarButtons) {
        GameObject* button = s.Button(canvas, b.name, b.position, b.size);
        s.OnClick(button, bar, b.handler);
        Label(s, button, b.label, 36);
    }
    // Made outside the table because it has its own sprite and no label. It starts with the icon
    // for `true`.
    s.OnClick(s.Button(canvas, "sound", {460, 860}, {110, 110}, BagSoundSprite(true)), bar, "soundsclick");
    return bar;
}
}  // namespace

// What a player reads as the title of a screen still to come, by its scene's name.
std::string ScreenTitle(std::string_view scene) {
    // Keys are compared whole, with case and spaces: "Invitation card" is found and becomes
    // "Invitation Card", but "Invitation Card" as a scene name would not match.
    static constexpr std::pair<std::string_view, std::string_view> kTitles[] = {
        {"Starvane Paint", "Paint"},
        {"MainMenuOrlen", "Main Menu"},
        {"MainSelectionOrlen", "Choose a Bride"},
        {"SelectionMultiEvents", "Contest Events"},
        {"SelectionFreeMode", "Free Styling"},
        {"BookSelection", "Books"},
        {"Invitation card", "Invitation Card"},
        {"BouquetDecoration", "Bouquet Decoration"},
        {"Cakedecoration", "Cake Decoration"},
        {"MainSelection", "Choose an Event"},
        {"Starvane", "Styling"},
        {"Multi-Starvane", "Contest Styling"},
    };
    for (auto [name, title] : kTitles)
        if (name == scene) return std::string(title);
    // A scene without an entry is titled with its own name, so a new scene still shows something
    // readable.
    return std::string(scene);
}

// Lays the art, the brand and the bar in that order, then sets up the chain that starts them: the
// gate plays the intro state, and the intro's events set off the loading.
void BuildSplashScene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    GameObject* bg = s.Image(canvas, "Bg", {0, 0}, {1080, 1920});
    GameObject* splash = s.Object("Splash", canvas);
    auto& anim = splash->AddComponent<SplashAnim>();
    anim.Bg = bg;
    for (int i = 1; i <= 3; ++i) anim.BgImages.push_back(SceneSprite("splash/bg_" + std::to_string(i), {1080, 1920}));
    BuildBrandSplash(s, canvas);  // over the art, under the bar

    // The bar waits for the intro, which waits for the services' privacy policy: a first
    // launch stays here under the panel until Accept. The intro starts the bar at once and
    // asks for the hub at 0.5 s; the bar usually gets there first.
    auto& loader = s.Object("SplashLoading", canvas)->AddComponent<Splashoading>();
    loader.isOK = false;
    loader.Bar = Bar(s, canvas, "LoadingBar", {0, -700});
    splash->AddComponent<SplashAnmation>();
    // The looping idle state carries no events, so nothing loads while it runs. The animator
    // shares its object with the splash scripts because its events call functions by name.
    auto& intro = splash->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "SplashIdle", .length = 1, .loop = true},
        {.name = "SplashIntro", .length = 0.5f, .events = {{0, "StartLoading"}, {0.5f, "LoadnewScene"}}}});
    auto& gate = splash->AddComponent<PlayOnPolicyAccepted>();
    gate.animator = &intro;
    // Must be spelled exactly like the second state above, or the intro would not be found and the
    // splash would stay in idle.
    gate.state = "SplashIntro";
    s.Object("AbTesting", canvas)->AddComponent<AbTestingSet>();
    s.Object("TimerHandler")->AddComponent<TimerHandler>();  // kept for the whole run

    // Looks for a live one first, so that opening the splash again does not add a second handler.
    if (!s.engine.FindObjectOfType<PerformanceHandler>(true))
        s.Object("PerformanceHandler")->AddComponent<PerformanceHandler>();
}

// Runs two loaders side by side, each with its own bar: Loading at y -700 and Splashoading at
// -800. No policy gate is used here, and the splash script is driven by a timed event instead of
// an intro state.
void BuildLoadingScene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    s.Text(canvas, "LoadingCaption", {0, -600}, {600, 80}, "Loading...");
    s.Object("Loading", canvas)->AddComponent<Loading>().MyBar = Bar(s, canvas, "MyBar", {0, -700});
    GameObject* loaderObj = s.Object("SplashLoading", canvas);
    loaderObj->AddComponent<Splashoading>().Bar = Bar(s, canvas, "LoadingBar", {0, -800});
    loaderObj->AddComponent<SplashAnmation>();
    // Goes on the object that holds SplashAnmation, 1.5 s after the state starts.
    OneShotEvent(loaderObj, "LoadingIntro", 1.5f, "AnimationEnd");
}

// The loader component sits on the full-screen button, so a press anywhere reaches its
// LoadNextScene. It is given the bar, the percent text and both captions to work with.
void BuildLoading2Scene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    // The whole screen is the button; its picture is the loader's backdrop.
    GameObject* tap = s.Button(canvas, "LoadingHandler", {0, 0}, {1080, 1920}, SceneSprite("loading/background", {1080, 1920}));
    auto& loader = tap->AddComponent<LoadingHandeler_TQ>();
    loader.sceneUnloking = SceneUnlocking::FromSceneString;
    loader.slider = Bar(s, canvas, "Bar", {0, -700});
    loader.sliderText = s.Text(canvas, "Percent", {0, -620}, {200, 60}, "0%")->GetComponent<engine::Text>();
    loader.loadingCaption = s.Text(canvas, "LoadingCaption", {0, -520}, {600, 80}, "Loading...");
    // Stands on the same spot as the "Loading..." caption, so the two would overlap if both were
    // shown; this one therefore starts switched off.
    loader.tapToContinueObj = s.Text(canvas, "TapToContinue", {0, -520}, {600, 80}, "Tap to continue");
    loader.tapToContinueObj->SetActive(false);
    s.OnClick(tap, loader, "LoadNextScene");
    PlaceLoading2Effects(s, canvas);
}

// Builds the top bar first, since the Select button further down sends its click there, then two
// overlaid panels with a short animation that swaps them.
void BuildMainSelectionScene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    s.Text(canvas, "Title", {0, 560}, {900, 120}, ScreenTitle(s.engine.scenes().activeSceneName()));
    auto& bar = BuildOlderTopBar(s, canvas);
    canvas->AddComponent<SHOWbANER>();

    // The new-style intro gives way to the older selection panel shortly after the screen opens.
    GameObject* oldCanvse = s.Panel(canvas, "OldCanvse", {0, 0}, {900, 900});
    // Starts hidden, leaving the intro picture alone on screen until the swap.
    oldCanvse->SetActive(false);
    s.Text(oldCanvse, "ComingSoon", {0, 100}, {900, 80}, "More events soon");
    GameObject* newCanvse =
        s.Image(canvas, "NewCanvse", {0, 0}, {900, 900}, SceneSprite("selection/intro", {900, 900}));
    // One object carries the animator and both scripts, because the animator's events call their
    // functions by name: ShowOldCanvse as the state starts, CallAd at its end, 0.5 s later.
    GameObject* intro = s.Object("IntroSwitch", canvas);
    auto& swap = intro->AddComponent<LoadNewPanle>();
    swap.OldCanvse = oldCanvse;
    swap.NewCanvse = newCanvse;
    intro->AddComponent<OnCompleteAnim>();
    intro->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "SelectionIntro", .length = 0.5f, .events = {{0, "ShowOldCanvse"}, {0.5f, "CallAd"}}}});
    // A child of the older panel, so it appears only along with it.
    GameObject* select = s.Button(oldCanvse, "SelectBtn", {0, -150}, {300, 110});
    s.OnClick(select, bar, "SoundsPlay");
    Label(s, select, "Select");
    BuildStarvaneLevelLock(s, canvas, oldCanvse);
}

// One builder serves different unfinished scenes: the title comes from the active scene's name, so
// "BookSelection" reads "Books" with no code of its own. The Home button is the one control.
void BuildPlaceholderScene(engine::SceneBuilder& s) {
    GameObject* canvas = s.Canvas("Canvas");
    s.Text(canvas, "Title", {0, 300}, {900, 120}, ScreenTitle(s.engine.scenes().activeSceneName()));
    s.Text(canvas, "ComingSoon", {0, 100}, {900, 80}, "Coming soon");
    auto& screen = canvas->AddComponent<PlaceholderScreen>();
    GameObject* home = s.Button(canvas, "HomeBtn", {0, -300}, {300, 120}, SceneSprite("ui/home", {300, 120}));
    s.OnClick(home, screen, "Home");
    Label(s, home, "Home");
}

}  // namespace game
