/*
 * Fills a top bar when the screen starts, keeps its coin count current and answers its buttons.
 * Start sets the avatar in either case, but touches the bar's photo and experience only when the
 * preferences hold a counted launch. Coins are polled in Update, so a change to the stored total
 * shows without anyone notifying this class.
 */
#include "game/frontend/DressAndMakeUpSelection.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/Links.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/SoundIcon.h"
#include "game/monetization/MonetizationServices.h"
#include "platform/OpenUrl.h"

namespace game {

using engine::Prefs;

void DressAndMakeUpSelection::Start() {
    ins = this;
    const bool launched = Prefs::GetInt("GameLaunch") == 1;
    if (!Photos.empty()) {
        // The index is used unchecked, so ChosenProfilePhotoIndex must return a value below the
        // count it is given. The empty list is ruled out first because it has no valid index.
        const engine::Sprite& photo = Photos[size_t(ChosenProfilePhotoIndex(int(Photos.size())))];
        if (MyPic) MyPic->sprite = photo;
        if (launched) SetObjectSprite(ProfilePhotoOnBar, photo);
    }
    // Outside the photo block on purpose of order: the picture is enabled even when Photos is
    // empty.
    if (MyPic) MyPic->SetEnabled(true);
    // Without a counted launch the bar keeps what the screen shows.
    if (!launched) return;
    // Both keys get their starting values before ShowExperience draws the bar and the level.
    EnsureIntKey("XpAmount", 0);
    EnsureIntKey("XplevelNo", 1);
    ShowExperience(fillbar, LevelNoText);
}

void DressAndMakeUpSelection::Update() {
    const int coins = Prefs::GetInt(keys::TotalCoins);
    // The count starts at -1, so a total of 0 is still written the first time. Returning before
    // shownCoins_ is updated means a text assigned later still gets the current total.
    if (coins == shownCoins_ || !CoinsAre) return;
    shownCoins_ = coins;
    CoinsAre->text = TwoDigits(coins);
}

void DressAndMakeUpSelection::Home() {
    PlayClickSound(SoundsArray);
    engine().scenes().LoadScene("EventSelection");
}

void DressAndMakeUpSelection::BackBtn() {
    // Set before the load is requested, so code run by the load already sees 1. Home leaves it
    // alone and plays a click instead.
    GameConstants::GamePayBack = 1;
    engine().scenes().LoadScene("EventSelection");
}

void DressAndMakeUpSelection::YesRateApp() {
    engine::Log::Debug("Rating Link");
    PlayClickSound(SoundsArray);
    platform::OpenURL(links::StorePage);
}

void DressAndMakeUpSelection::VisitSite() {
    engine::Log::Debug("Privacy Link");
    MonetizationServices::SDK::VisitPrivacyPolicy();
}

void DressAndMakeUpSelection::MoreGames() { PlayClickSound(SoundsArray); }

void DressAndMakeUpSelection::SoundsPlay() { PlayClickSound(SoundsArray); }

// Runs from the inside out: the sound is toggled, the result picks the sprite, and the sprite goes
// on the sound object.
void DressAndMakeUpSelection::soundsclick() { ShowOnSoundObject(BagSoundSprite(ToggleSound())); }

const engine::MethodTable& DressAndMakeUpSelection::Methods() const {
    using D = DressAndMakeUpSelection;
    static const engine::MethodTableOf<D> table{
        {"Home", &D::Home},           {"BackBtn", &D::BackBtn},     {"YesRateApp", &D::YesRateApp},
        {"VisitSite", &D::VisitSite}, {"MoreGames", &D::MoreGames}, {"SoundsPlay", &D::SoundsPlay},
        {"soundsclick", &D::soundsclick},
    };
    return table;
}

}  // namespace game
