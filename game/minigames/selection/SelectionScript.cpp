/*
 * Runs the screen where one of three decoration games is picked. Start reads the stored progress,
 * gives the open levels their active look and launches two coroutines side by side, one bringing
 * in the buttons and one the ticks. When the buttons are in, the open ones are enabled and a pulse
 * begins. A level press goes through Choose to a delayed LoadScene, and Back goes to a delayed
 * LoadScene1. `chosen_` and `leaving_` shut out both kinds of press, so the first one decides
 * where the screen leads.
 */
#include "game/minigames/selection/SelectionScript.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/NamedTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstants.h"
#include "game/core/RefHelpers.h"
#include "game/core/StoredKeys.h"
#include "game/monetization/MonetizationServices.h"

namespace game {

using engine::Prefs;

namespace {
// Slightly longer than ScaleIn's one second, so each item has settled before the next appears;
// three buttons take 3.3 seconds.
constexpr double kShowStep = 1.1;
// Outlasts the one-second scale tween, so growing and shrinking do not overlap.
constexpr double kPulseWait = 1.1;
constexpr float kPulseScale = 1.1f;
constexpr double kLoadDelay = 1.5;
constexpr double kBackDelay = 0.5;

void ScaleIn(engine::GameObject& go) {
    engine::NamedTween::ScaleTo(go, {{"scale", engine::Vec3{1, 1, 1}}, {"islocal", true}, {"time", 1},
                                     {"easetype", "spring"}, {"looptype", "none"}});
}
}  // namespace

int SelectionScript::OpenLevel() {
    const int stored = Prefs::GetInt(keys::GameplayCount);
    // The result is used as an index into the button list: a stored 5 gives 2, and -1 gives 0.
    const int level = std::clamp(stored, 0, kLevels - 1);
    if (level != stored)
        engine::Log::Error("Stored \"GameplayCount\" {} is no level; level {} is taken (the value is kept)", stored, level);
    return level;
}

void SelectionScript::Start() {
    EnsureIntKey(keys::GameplayCount, 0);
    EnsureIntKey(keys::playScenCount, 0);
    openLevel_ = OpenLevel();
    for (int i = 0; i <= openLevel_; ++i) {
        engine::GameObject* button = At(SelectionS, i);
        auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
        if (!image) {
            engine::Log::Error("Level button {} has no image to open", i);
            continue;
        }
        // A level without an activated picture keeps its current sprite and only turns white.
        if (size_t(i) < ActivatedBtns.size()) image->sprite = ActivatedBtns[size_t(i)];
        image->color = {255, 255, 255, 255};  // drawn as opaque white
    }
    // The invitation card sets this flag when its level-complete panel appears.
    if (GameConstants::HaveToLoadAd == 1) MonetizationServices::Ads::ShowInterstitial("SelectionScene_Ad");
    StartCoroutine(ShowinScenes());
    StartCoroutine(ShowingTicks());
    if (CoinsAre) CoinsAre->text = std::to_string(Prefs::GetInt(keys::TotalCoins));
}

// Brings in every button, open or not. A missing button still gets its tap sound and its wait, so
// the rhythm stays the same.
engine::Routine SelectionScript::ShowinScenes() {
    for (int i = 0; i < int(SelectionS.size()); ++i) {
        if (engine::GameObject* button = At(SelectionS, i)) {
            button->SetActive(true);
            ScaleIn(*button);
        }
        if (tapsound) tapsound->Play();
        co_await engine::WaitForSeconds{kShowStep};
    }
    // A level may have been chosen during the entrance; enabling the buttons now would undo the
    // disabling done by that press.
    if (chosen_) co_return;
    EnableLevels(openLevel_, true);
    // Once all levels have been played, every button pulses in turn; until then only the highest
    // open one does.
    if (Prefs::GetInt(keys::isAllLevelPlayed) != 0) StartCoroutine(AnimationSceneName());
    else StartCoroutine(SingleAnimatedLevel());
}

// With level 1 open, only level 0 is ticked; with level 2 open and the cake completed, all three
// are. With level 0 open and no cake, `last` is -1 and the loop does not run.
engine::Routine SelectionScript::ShowingTicks() {
    // The highest open level counts as done once the cake was completed.
    const int last = Prefs::GetInt(keys::CakeScenePlayer) == 1 ? openLevel_ : openLevel_ - 1;
    for (int i = 0; i <= last; ++i) {
        engine::GameObject* tick = At(Ticks, i);
        if (!tick) {
            engine::Log::Error("Level {} has no tick", i);
            continue;
        }
        tick->SetActive(true);
        ScaleIn(*tick);
        co_await engine::WaitForSeconds{kShowStep};
    }
}

// Loops without an end of its own, growing the button for 1.1 seconds and shrinking it for another
// 1.1.
engine::Routine SelectionScript::SingleAnimatedLevel() {
    engine::GameObject* button = At(SelectionS, openLevel_);
    if (!button) co_return;
    for (;;) {
        engine::Tweens::Scale(*button, kPulseScale, 1);
        co_await engine::WaitForSeconds{kPulseWait};
        engine::Tweens::Scale(*button, 1, 1);
        co_await engine::WaitForSeconds{kPulseWait};
    }
}

engine::Routine SelectionScript::AnimationSceneName() {
    for (;;) {
        for (int i = 0; i < kLevels; ++i) {
            engine::GameObject* button = At(SelectionS, i);
            if (button) engine::Tweens::Scale(*button, kPulseScale, 1);
            // The waits also run for a missing button; without them a list with no buttons would
            // loop forever without yielding.
            co_await engine::WaitForSeconds{kPulseWait};
            if (button) engine::Tweens::Scale(*button, 1, 1);
            co_await engine::WaitForSeconds{kPulseWait};
        }
    }
}

// `upTo` is included, so 1 covers levels 0 and 1, and kLevels - 1 covers them all.
void SelectionScript::EnableLevels(int upTo, bool on) {
    for (int i = 0; i <= upTo; ++i)
        if (engine::GameObject* go = At(SelectionS, i))
            if (auto* button = go->GetComponent<engine::Button>()) button->SetEnabled(on);
}

// A level without a sound is passed over silently.
void SelectionScript::PlayJingle(int level) {
    if (size_t(level) < sceneNameSound.size() && sceneNameSound[size_t(level)]) sceneNameSound[size_t(level)]->Play();
}

// `played` is not the level number: levels 0, 1 and 2 store 1, 2 and 0. The scene name is kept in
// a member because the delayed LoadScene takes no argument.
void SelectionScript::Choose(const std::string& scene, int played) {
    chosen_ = true;
    Scene_Name = scene;
    Prefs::SetInt(keys::playScenCount, played);
    Invoke("LoadScene", kLoadDelay);
}

void SelectionScript::PlaySceneinvitation(std::string SceneName) {
    if (chosen_ || leaving_) return;
    EnableLevels(kLevels - 1, false);
    PlayJingle(0);
    Choose(SceneName, 1);
}

void SelectionScript::PlayScenebouquet(std::string SceneName) {
    if (chosen_ || leaving_) return;
    PlayJingle(1);  // the bouquet's jingle comes before the buttons go
    EnableLevels(kLevels - 1, false);
    Choose(SceneName, 2);
}

void SelectionScript::PlayScenecake(std::string SceneName) {
    if (chosen_ || leaving_) return;
    EnableLevels(kLevels - 1, false);
    PlayJingle(2);
    Choose(SceneName, 0);
}

void SelectionScript::LoadScene() {
    GameConstants::ScenetoLoad = Scene_Name;
    engine().scenes().LoadScene(Scene_Name);
}

void SelectionScript::Back() {
    if (leaving_ || chosen_) return;
    // Set before the half-second delay, so a level pressed in the meantime is ignored.
    leaving_ = true;
    if (tapsound) tapsound->Play();
    Invoke("LoadScene1", kBackDelay);
}

// Returns to the scene the player came from, as recorded by miniPlaybtn::LoadBookSelection.
void SelectionScript::LoadScene1() {
    switch (GameConstants::FromWhichScene) {
        case 0: GameConstants::ScenetoLoad = "MainSelection"; break;
        case 1: GameConstants::ScenetoLoad = "Starvane"; break;
        case 2: GameConstants::ScenetoLoad = "Multi-Starvane"; break;
        default: break;  // an origin of no hub: the scene named before
    }
    engine().scenes().LoadScene(GameConstants::ScenetoLoad);
}

engine::RequiredRefList SelectionScript::RequiredRefs() const {
    // Levels index these lists directly, so each must hold exactly kLevels entries, not merely
    // some.
    return {{"SelectionS", SelectionS.size() == kLevels && engine::RequiredRef("", SelectionS).set},
            {"ActivatedBtns", ActivatedBtns.size() == kLevels},
            {"Ticks", Ticks.size() == kLevels && engine::RequiredRef("", Ticks).set},
            {"sceneNameSound", sceneNameSound.size() == kLevels && engine::RequiredRef("", sceneNameSound).set},
            {"tapsound", tapsound},
            {"CoinsAre", CoinsAre}};
}

// "LoadScene" and "LoadScene1" are also the names passed to Invoke, so they must stay the same in
// both places.
const engine::MethodTable& SelectionScript::Methods() const {
    using S = SelectionScript;
    static const engine::MethodTableOf<S> table{
        {"PlaySceneinvitation", &S::PlaySceneinvitation},
        {"PlayScenebouquet", &S::PlayScenebouquet},
        {"PlayScenecake", &S::PlayScenecake},
        {"LoadScene", &S::LoadScene},
        {"Back", &S::Back},
        {"LoadScene1", &S::LoadScene1},
    };
    return table;
}

}  // namespace game
