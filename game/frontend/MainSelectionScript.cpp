/*
 * Runs the selection screen and holds small helpers for sound, sprites and the experience display.
 * Start fills in stored values, refreshes profile, experience and coins, and offers an event the
 * player can afford. Choosing a mode records the target in GameConstants::ScenetoLoad before
 * "Loading2" opens, because that scene's loader copies the name when it starts. Other choices are
 * passed on through GameConstants, EventCount and the stored preferences.
 */
#include "game/frontend/MainSelectionScript.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/anim/AudioListener.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Input.h"
#include "game/core/GameConstants.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/FrontReports.h"
#include "game/frontend/LevelLock.h"
#include "game/frontend/Links.h"
#include "game/frontend/RatePopup.h"
#include "game/monetization/MonetizationServices.h"
#include "platform/OpenUrl.h"

namespace game {

using engine::Prefs;

// Pads to at least two characters: 7 becomes "07", while 123 stays "123".
std::string TwoDigits(int value) { return fmt::format("{:02}", value); }

void PlayClickSound(const std::vector<engine::Ref<engine::AudioSource>>& sounds) {
    // The pick below is 0 to 2, so with fewer than three entries it could index past the end.
    if (sounds.size() < 3) {
        engine::Log::Error("A screen needs three click sounds, it has {}", sounds.size());
        return;
    }
    if (auto s = sounds[size_t(engine::Engine::Current().random().Range(0, 3))].Get()) s->Play();
}

void SetObjectSprite(const engine::Ref<engine::GameObject>& go, const engine::Sprite& sprite) {
    if (!go) return;
    if (auto* image = go->GetComponent<engine::Image>()) image->sprite = sprite;
}

bool ToggleSound() {
    GameConstants::SoundOn = !GameConstants::SoundOn;
    engine::AudioListener::SetVolume(GameConstants::SoundOn ? 1.0f : 0.0f);
    return GameConstants::SoundOn;
}

void ShowExperience(const engine::Ref<engine::GameObject>& fillbar,
                    const engine::Ref<engine::GameObject>& levelNoText) {
    // An XpAmount of 100 is a full bar; 45 gives a fill of 0.45.
    if (fillbar)
        if (auto* image = fillbar->GetComponent<engine::Image>())
            image->SetFillAmount(float(Prefs::GetInt("XpAmount")) / 100.0f);
    if (levelNoText)
        if (auto* text = levelNoText->GetComponent<engine::Text>())
            text->text = std::to_string(Prefs::GetInt("XplevelNo"));
}

void MainSelectionScript::Start() {
    Instance = this;
    engine::Input::SetMultiTouchEnabled(false);
    GameConstants::FreeMode = true;
    GameConstants::isLockedClicked = false;

    engine::Log::Debug("Show_AppOpen {}", Prefs::GetInt("Show_AppOpen"));
    // Moves a stored 1 on to 2; other values stay as they are.
    if (Prefs::GetInt("Show_AppOpen") == 1) {
        engine::Log::Debug("in if ");
        Prefs::SetInt("Show_AppOpen", 2);
    }
    // Stores the default name first, so the label below is not left blank.
    if (Prefs::GetString(keys::MyId).empty()) Prefs::SetString(keys::MyId, "Player_1");
    if (PlayerName) PlayerName->text = Prefs::GetString(keys::MyId);

    Prefs::SetInt("AppOpenAd", 1);
    MonetizationServices::Ads::ShowBanner();
    EnsureIntKey("LevelPofilePlayerd", 0);
    EnsureIntKey("profileNo", 1);

    // With no photos there is nothing to index, so both pictures keep their present sprites.
    if (!Photos.empty()) {
        const engine::Sprite& photo = Photos[size_t(ChosenProfilePhotoIndex(int(Photos.size())))];
        if (MyPic) MyPic->sprite = photo;
        SetObjectSprite(ProfilePhotoOnBar, photo);
    }
    if (MyPic) MyPic->SetEnabled(true);

    // SceneSelection sets PopOnHandler, so this component can be enabled when the player comes
    // back after choosing that mode.
    if (auto* rate = gameObject()->GetComponent<PopupHandler_TQ>()) rate->SetEnabled(GameConstants::PopOnHandler);
    if (Prefs::GetInt(keys::PopUpTrue) == 1) Prefs::SetInt(keys::PopUpTrue, 0);

    // Both keys need a value before XpValueFunc shows them; a new player starts at level 1 with 0
    // points.
    EnsureIntKey("XpAmount", 0);
    EnsureIntKey("XplevelNo", 1);
    XpValueFunc();
    if (SwapeSound) SwapeSound->Play();
    ShowYouCanUnlockEvent();
    if (Prefs::GetInt("isNamePanelActive") == 0) Prefs::SetInt("isNamePanelActive", 1);
    GameConstants::EventName = "playMode";
    MainSelectionTransitions();
    if (CoinsAre) CoinsAre->text = TwoDigits(Prefs::GetInt(keys::TotalCoins));
}

void MainSelectionScript::SceneSelection() {
    PlayClickSound(SoundsArray);
    GameConstants::FreeMode = false;
    GameConstants::PopOnHandler = true;
    GameConstants::IsEventSelected = false;
    GameConstants::ScenetoLoad = "Multi-Starvane Events";
    // Hidden so that it can't be used during the one-second delay before the scene changes.
    if (EventsBackBtn) EventsBackBtn->SetActive(false);
    Invoke("LoadNextScene", 1);
    FrontReports::MainSelection("MultiPlayermode", "LevelStart");
}

void MainSelectionScript::LoadNextScene() {
    PlayClickSound(SoundsArray);
    engine().scenes().LoadScene("Loading2");
}

void MainSelectionScript::SoundsPlay() { PlayClickSound(SoundsArray); }

void MainSelectionScript::soundsclick() {
    const bool on = ToggleSound();
    // Icon 0 stands for sound off and 1 for on, so both have to be present.
    if (soundIcons.size() >= 2) SetObjectSprite(SoundBtn, soundIcons[on ? 1 : 0]);
    PlayClickSound(SoundsArray);
}

void MainSelectionScript::YesRateApp() {
    PlayClickSound(SoundsArray);
    platform::OpenURL(links::StorePage);
}

void MainSelectionScript::PrivacyPolicy() {
    PlayClickSound(SoundsArray);
    platform::OpenURL(links::PrivacyPolicyPage);
}

void MainSelectionScript::VisitSite() {
    PlayClickSound(SoundsArray);
    MonetizationServices::SDK::VisitPrivacyPolicy();
}

void MainSelectionScript::MoreGames() { PlayClickSound(SoundsArray); }

void MainSelectionScript::Home() {
    PlayClickSound(SoundsArray);
    engine().scenes().LoadScene("MainMenuOrlen");
}

void MainSelectionScript::SetEventNo(int) {
    // The number passed in has no effect: the same scene name is handed to the loader through
    // ScenetoLoad whatever it is.
    GameConstants::ScenetoLoad = "Starvane Paint";
    engine().scenes().LoadSceneAsync("Loading2");
}

void MainSelectionScript::EnventsPlay(std::string sceneName) { engine().scenes().LoadScene(sceneName); }

void MainSelectionScript::EventNumber(int eventno) {
    GameConstants::IsEventSelected = true;
    EventCount = eventno;
    static constexpr const char* kEvents[] = {"InvitationEvent", "BouquetDecorationEvent", "CakeDecorationEvent"};
    // Numbers outside 0 to 2 are still stored in EventCount but not reported, which keeps the
    // index inside kEvents.
    if (eventno >= 0 && eventno <= 2) FrontReports::MainSelection(kEvents[eventno], "LevelStart");
}

void MainSelectionScript::SetValue() {
    // Changes only 0 to 1, so a different stored state survives.
    if (Prefs::GetInt(keys::isDailyRewardAvelable) == 0) Prefs::SetInt(keys::isDailyRewardAvelable, 1);
}

void MainSelectionScript::CloseMiniGamePanel() {
    if (MiniGamePanel) MiniGamePanel->SetActive(false);
}

void MainSelectionScript::XpValueFunc() { ShowExperience(fillbar, LevelNoText); }

// Considers the first card whose flag is still 0 and no later one. With flags 1, 0, 0, a flower
// card priced at 100 and 120 coins, it sets EventCount to 1 and shows sprite 1; with 80 coins it
// shows nothing, even if the cake card is cheaper. Flags, cards and EventImageSprites must keep
// the same order.
void MainSelectionScript::ShowYouCanUnlockEvent() {
    static constexpr const char* kFlags[] = {"isInvetationCardHasValue", "isFlowerCardHasValue", "isCakeCardHasValue"};
    const engine::Ref<engine::GameObject>* cards[] = {&InvitationCard, &FlowrCard, &CakeDecocard};
    for (int i = 0; i < 3; ++i) {
        if (Prefs::GetInt(kFlags[i]) != 0) continue;
        LevelLock* lock = *cards[i] ? (*cards[i])->GetComponent<LevelLock>() : nullptr;
        // A missing card or lock also ends the search, so a later card is not offered in its
        // place.
        if (!lock) {
            engine::Log::Error("Event card {} has no coin lock", i);
            return;
        }
        if (Prefs::GetInt(keys::TotalCoins) >= lock->_CoinToUnlock) {
            EventCount = i;
            if (size_t(i) < EventImageSprites.size()) SetObjectSprite(EventImageShown, EventImageSprites[size_t(i)]);
            if (EventUnlockedPanle) EventUnlockedPanle->SetActive(true);
        }
        return;
    }
}

void MainSelectionScript::MainSelectionTransitions() {
    // The low-end switch is always on: no entrance animation, no daily-reward popup.
    if (CoinsAre) CoinsAre->text = TwoDigits(Prefs::GetInt(keys::TotalCoins));
}

const engine::MethodTable& MainSelectionScript::Methods() const {
    using M = MainSelectionScript;
    // SceneSelection passes "LoadNextScene" to Invoke as a string, so that entry must keep its
    // spelling.
    static const engine::MethodTableOf<M> table{
        {"SceneSelection", &M::SceneSelection},
        {"LoadNextScene", &M::LoadNextScene},
        {"SoundsPlay", &M::SoundsPlay},
        {"soundsclick", &M::soundsclick},
        {"YesRateApp", &M::YesRateApp},
        {"PrivacyPolicy", &M::PrivacyPolicy},
        {"VisitSite", &M::VisitSite},
        {"MoreGames", &M::MoreGames},
        {"Home", &M::Home},
        {"SetEventNo", &M::SetEventNo},
        {"EnventsPlay", &M::EnventsPlay},
        {"EventNumber", &M::EventNumber},
        {"SetValue", &M::SetValue},
        {"CloseMiniGamePanel", &M::CloseMiniGamePanel},
    };
    return table;
}

}  // namespace game
