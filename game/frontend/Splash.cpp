/*
 * Takes the player from a splash or loading scene to "EventSelection", either after a fixed 5 s
 * delay or through a bar that fills and then loads the scene. Animation events start the bar
 * through the static intance, which the bar sets itself. The launch is noted in "GameLaunch" on
 * the way, as 1 by the bar and 0 by the offline check.
 */
#include "game/frontend/Splash.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Input.h"
#include "game/frontend/FrontReports.h"
#include "game/frontend/LaunchKeys.h"
#include "game/monetization/MonetizationServices.h"
#include "platform/Device.h"

namespace game {

void SplashAnim::Start() {
    if (!BgImages.empty() && Bg) {
        if (auto* image = Bg->GetComponent<engine::Image>()) {
            image->sprite = BgImages[size_t(engine().random().Range(0, int(BgImages.size())))];
            image->SetNativeSize();
        }
    }
    WriteLaunchKeys();
    if (auto bucket = RamBucket(platform::Device::Current().systemMemorySize)) FrontReports::RamEvent(*bucket);
}

void SplashAnim::LoadnewScene() {
    engine::Prefs::SetInt("check", 1);
    Invoke("NextScene", 5);
}

void SplashAnim::NextScene() { engine().scenes().LoadScene("EventSelection"); }

const engine::MethodTable& SplashAnim::Methods() const {
    static const engine::MethodTableOf<SplashAnim> table{
        {"LoadnewScene", &SplashAnim::LoadnewScene},
        {"NextScene", &SplashAnim::NextScene},
    };
    return table;
}

void Splashoading::Awake() { intance = this; }

void Splashoading::Start() {
    engine::Prefs::SetInt("GameLaunch", 1);
    platform::Device::Current().sleepTimeout = platform::SleepTimeout::NeverSleep;
    // Written again after Awake, so with several bars the last one to start receives the animation
    // events.
    intance = this;
    engine::Input::SetMultiTouchEnabled(false);
    Invoke("HideBan", 2);
    const std::string& scene = engine().scenes().activeSceneName();
    // In these two scenes a bar that was ready from the start is held back until LoadingFill is
    // called and its 1.2 s have passed.
    if (scene == "Loading" || scene == "Loading2") isOK = false;
}

void Splashoading::Update() {
    if (!isOK || !Bar) return;
    if (Bar->fillAmount() < 1) {
        // The step is per frame, not per second: from empty it takes about 125 frames (1 / 0.008),
        // some 2 s at 60 frames a second.
        Bar->SetFillAmount(Bar->fillAmount() + 0.008f);
    } else {
        // Cleared before the load, because an Update during the loading would otherwise request
        // the scene again.
        isOK = false;
        engine().scenes().LoadSceneAsync("EventSelection");
    }
}

void Splashoading::LoadingFill() { StartCoroutine(StartGame()); }

void Splashoading::HideBan() { MonetizationServices::Ads::HideBanner(); }

engine::Routine Splashoading::StartGame() {
    co_await engine::WaitForSeconds{1.2};
    isOK = true;
}

const engine::MethodTable& Splashoading::Methods() const {
    static const engine::MethodTableOf<Splashoading> table{
        {"LoadingFill", &Splashoading::LoadingFill},
        {"HideBan", &Splashoading::HideBan},
    };
    return table;
}

void SplashAnmation::AnimationEnd() {
    engine::Log::Debug("AnimationEnd called");
    if (auto bar = Splashoading::intance.Get()) bar->LoadingFill();
}

void SplashAnmation::StartLoading() {
    if (auto bar = Splashoading::intance.Get()) {
        bar->LoadingFill();
        return;
    }
    engine::Log::Debug("Splashoading.intance.LoadingFill(); is null");
    if (auto* any = engine().FindObjectOfType<Splashoading>()) {
        any->LoadingFill();
        return;
    }
    engine::Log::Debug("no Splashoading in the scene either");
}

const engine::MethodTable& SplashAnmation::Methods() const {
    static const engine::MethodTableOf<SplashAnmation> table{
        {"AnimationEnd", &SplashAnmation::AnimationEnd},
        {"StartLoading", &SplashAnmation::StartLoading},
    };
    return table;
}

void AbTestingSet::OnCheckLoadGameLaunchDivider() {
    // Splashoading::Start writes 1 to the same key, so this 0 lasts only when it is written
    // afterwards.
    if (engine::Prefs::GetInt("Sorvenna Girl") == 0 && !platform::Device::Current().internetReachable())
        engine::Prefs::SetInt("GameLaunch", 0);
}

}  // namespace game
