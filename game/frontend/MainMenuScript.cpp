/*
 * Drives the title menu, whose handlers open pop-ups, links or the next scene, usually after a
 * click sound. The exit pop-up can also be answered by MoodScript, which waits for a set time and
 * then calls YesExit or NoExit on the menu. It finds the menu through the static instance that
 * Start sets, and does nothing if there is none.
 */
#include "game/frontend/MainMenuScript.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "game/frontend/Links.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/SoundIcon.h"
#include "game/monetization/MonetizationServices.h"
#include "platform/OpenUrl.h"

namespace game {

using monetization::MonetizationServices;

void PlayLoggedClick(const std::vector<engine::Ref<engine::AudioSource>>& sounds) {
    // Yields 0, 1 or 2; a list too short for the pick or an empty slot is logged below instead of
    // played.
    int i = engine::Engine::Current().random().Range(0, 3);
    engine::Log::Debug(" Sound Played is = {}", i);
    if (size_t(i) < sounds.size() && sounds[size_t(i)]) sounds[size_t(i)]->Play();
    else engine::Log::Error("No click sound {} ({} sounds)", i, sounds.size());
}

void MainMenuScript::Start() {
    engine::Input::SetMultiTouchEnabled(false);
    MonetizationServices::Ads::ShowBanner();
    instance = this;
}

void MainMenuScript::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) ShowPopUp(1, true);  // also when already open
}

// An index past the end and an empty slot both end in the error log, so callers need no check of
// their own.
void MainMenuScript::ShowPopUp(size_t index, bool on) {
    if (index < PopUps.size() && PopUps[index]) PopUps[index]->SetActive(on);
    else engine::Log::Error("No title menu pop-up {} ({} pop-ups)", index, PopUps.size());
}

void MainMenuScript::Play() {
    PlayLoggedClick(SoundsArray);
    // Blocks a second tap, which would start another fill and another scene load during the 2.5 s.
    if (auto* button = Playbtn ? Playbtn->GetComponent<engine::Button>() : nullptr) button->interactable = false;
    if (!Bar) {
        engine().scenes().LoadScene("MainSelectionOrlen");
        return;
    }
    // Captures a ref instead of a bare this, because the menu may be destroyed before the fill
    // ends.
    engine::Tweens::Fill(*Bar, 1, 2.5f).OnComplete([self = engine::Ref<MainMenuScript>(this)] {
        if (self) self->engine().scenes().LoadScene("MainSelectionOrlen");
    });
}

// ToggleSound flips the shared sound flag and returns its new state, which chooses the sprite to
// show.
void MainMenuScript::SoundOnOff() { ShowOnSoundObject(BagSoundSprite(ToggleSound())); }

void MainMenuScript::PrivacyClick() {
    PlayLoggedClick(SoundsArray);
    ShowPopUp(0, true);
}

void MainMenuScript::AcceptPrivacy() {
    PlayLoggedClick(SoundsArray);
    ShowPopUp(0, false);
}

void MainMenuScript::VisitSite() {
    engine::Log::Debug("Privacy Link");
    PlayLoggedClick(SoundsArray);
    platform::OpenURL(links::TitlePrivacyPage);
}

void MainMenuScript::YesRateApp() {
    engine::Log::Debug("Rating Link");
    PlayLoggedClick(SoundsArray);
    platform::OpenURL(links::OtherProductPage);
}

void MainMenuScript::MoreGm() {
    PlayLoggedClick(SoundsArray);
    platform::OpenURL(links::DeveloperPage);
}

void MainMenuScript::YesExit() {
    PlayLoggedClick(SoundsArray);
    if (sad) sad->SetActive(false);
    engine().Quit();
}

void MainMenuScript::NoExit() {
    PlayLoggedClick(SoundsArray);
    ShowPopUp(1, false);
    if (happy) happy->SetActive(false);
}

engine::RequiredRefList MainMenuScript::RequiredRefs() const {
    return {{"PopUps", PopUps}, {"SoundsArray", SoundsArray}, {"Bar", Bar},
            {"Playbtn", Playbtn}, {"sad", sad},           {"happy", happy}};
}

const engine::MethodTable& MainMenuScript::Methods() const {
    static const engine::MethodTableOf<MainMenuScript> table{
        {"Play", &MainMenuScript::Play},
        {"SoundOnOff", &MainMenuScript::SoundOnOff},
        {"PrivacyClick", &MainMenuScript::PrivacyClick},
        {"AcceptPrivacy", &MainMenuScript::AcceptPrivacy},
        {"VisitSite", &MainMenuScript::VisitSite},
        {"YesRateApp", &MainMenuScript::YesRateApp},
        {"MoreGm", &MainMenuScript::MoreGm},
        {"YesExit", &MainMenuScript::YesExit},
        {"NoExit", &MainMenuScript::NoExit},
    };
    return table;
}

void MoodScript::OnEnable() {
    // An empty endCall sets no timer, so the popup waits for the player. Otherwise each showing
    // schedules the answer again, and endCall has to match a name in Methods() below.
    if (!endCall.empty()) Invoke(endCall, endsAfter);
}

void MoodScript::NoExitBtn() {
    if (auto menu = MainMenuScript::instance.Get()) menu->NoExit();
}

// Despite its name this quits the game, by way of the menu's YesExit.
void MoodScript::PanelOff() {
    if (auto menu = MainMenuScript::instance.Get()) menu->YesExit();
}

const engine::MethodTable& MoodScript::Methods() const {
    static const engine::MethodTableOf<MoodScript> table{
        {"NoExitBtn", &MoodScript::NoExitBtn},
        {"PanelOff", &MoodScript::PanelOff},
    };
    return table;
}

}  // namespace game
