// Where the match reaches the results screen: its waiting panel, its icons and its entrance.
#include <fmt/format.h>

#include "engine/Log.h"
#include "game/core/GameManager.h"
#include "game/core/OtherChareterData.h"
#include "game/core/StoredKeys.h"
#include "game/core/UIControler.h"

namespace game {

namespace {
// Pads to at least two digits, as on a clock: 5 becomes "05", 12 stays "12", and a longer number
// is not cut.
void SetText(const engine::Ref<engine::Text>& t, int n) {
    if (t) t->text = fmt::format("{:02}", n);
}
void SetPicture(const engine::Ref<engine::Image>& image, const engine::Sprite& s) {
    if (image) image->sprite = s;
}
}  // namespace

// Showing also fills in the opponent's picture and flag; hiding only switches the panel off and
// leaves the pictures as they were.
void GameManager::ShowWaitingPanel(bool on) {
    OtherChareterData* results = otherChareterData.Get();
    if (!results) return;
    if (results->PanelForWait) results->PanelForWait->SetActive(on);
    if (!on || !uIControler) return;
    SetPicture(results->WaitOtherIcon, uIControler->TempICon);
    if (uIControler->countryIcon) SetPicture(results->WaitOtherFlag, uIControler->countryIcon->sprite);
}

void GameManager::ShowWaitTexts(int waitMinutes, int waitSeconds) {
    if (OtherChareterData* results = otherChareterData.Get()) {
        SetText(results->WaitMin, waitMinutes);
        SetText(results->WaitSec, waitSeconds);
    }
}

// Rewrites the seconds alone, so the minutes keep what ShowWaitTexts last wrote.
void GameManager::ShowWaitSeconds(int s) {
    if (OtherChareterData* results = otherChareterData.Get()) SetText(results->WaitSec, s);
}

void GameManager::ShowResultIcons() {
    OtherChareterData* results = otherChareterData.Get();
    if (!results || !uIControler) return;
    SetPicture(results->OtherIcon, uIControler->TempICon);
    const auto& photos = uIControler->MyProfilePhotos;
    // An empty photo list has no valid index, so the icon is then left untouched. Otherwise the
    // index is chosen from the list's size and used directly.
    if (results->MyIcon && !photos.empty()) {
        results->MyIcon->sprite = photos[size_t(ChosenProfilePhotoIndex(int(photos.size())))];
        results->MyIcon->SetEnabled(true);
    }
}

// SubmittedPanelFunction calls this once the bride has passed as dressed. Without a results object
// the error is logged and the caller carries on.
void GameManager::StartResults() {
    if (OtherChareterData* results = otherChareterData.Get()) results->CallCharInGame();
    else engine::Log::Error("The contest scene has no results screen to hand the match to");
}

// Writes the same picture as ShowResultIcons but from Icon instead of TempICon, so whichever of
// the two runs later decides what is seen.
void GameManager::ShowResultOtherIcon() {
    OtherChareterData* results = otherChareterData.Get();
    if (results && uIControler && uIControler->Icon) SetPicture(results->OtherIcon, uIControler->Icon->sprite);
}

}  // namespace game
