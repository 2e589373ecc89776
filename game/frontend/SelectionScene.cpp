/*
 * Drives a level selection screen and two small companions, a layout switch and a score label. On
 * start the screen resets the shared paging counters, opens levels from stored keys and slides the
 * content in, enabling scrolling only when the slide ends. Button handlers are reached by name
 * through Methods(); they play a click, then change the scene, close a popup or move the two
 * strips. The counters and the chosen event live in GameConstants, so they outlast this object.
 */
#include "game/frontend/SelectionScene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameConstants.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/Links.h"
#include "game/frontend/MainMenuScript.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/RatePopup.h"
#include "platform/OpenUrl.h"

namespace game {

using engine::Prefs;
using engine::Tweens;

namespace {
constexpr float kPage = 550;  // canvas pixels between pages
const engine::Vec3 kContentShown{3.5022f, -1690.276f, 0};

// A null reference or an object without a Button is passed over.
void EnableButton(const engine::Ref<engine::GameObject>& go) {
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->SetEnabled(true);
}
}  // namespace

// Works on the part that the three lists share: 5 buttons, 5 covers and 4 keys handle the first
// four and log the mismatch. It only opens levels; one whose key is not 1 keeps the state it has
// in the scene.
void OpenStoredLevels(const std::vector<engine::Ref<engine::GameObject>>& buttons,
                      const std::vector<engine::Ref<engine::GameObject>>& covers, const std::vector<std::string>& keys) {
    size_t common = std::min({buttons.size(), covers.size(), keys.size()});
    if (common != buttons.size() || common != covers.size() || common != keys.size())
        engine::Log::Error("Level lists of {} buttons, {} covers and {} keys: using the first {}", buttons.size(),
                           covers.size(), keys.size(), common);
    for (size_t i = 0; i < common; ++i) {
        if (Prefs::GetInt(keys[i]) != 1) continue;  // only exactly 1 opens
        EnableButton(buttons[i]);
        if (covers[i]) covers[i]->SetActive(false);
    }
}

void SelectionScene::Start() {
    Check = 0;
    // These start values put the list at its left end: LeftClick is refused at 3, and RightClick
    // works twice, taking the right counter 1, 2, 3 and the left one 3, 2, 1. Going back reverses
    // this, so their sum stays 4.
    GameConstants::RightCounter = 1;
    GameConstants::LeftCounter = 3;
    if (engine().scenes().activeSceneName() == "SelectionFreeMode") {
        OpenStoredLevels(FreeModeEvents_ButtonArray, FreeModeEvents_Array, FreeMode_LevelsName);
        SlideContentIn();
        if (Prefs::GetInt(keys::PopUpTrue) == 1) {
            if (congoUnlockPanel) congoUnlockPanel->SetActive(true);
            // Cleared as soon as it has been handled, so the panel is shown for one visit only.
            Prefs::SetInt(keys::PopUpTrue, 0);
        }
    } else {
        SlideContentIn();
        OpenStoredLevels(ChallengeModeEvents_ButtonArray, ChallengeModeEvents_Array, Challenge_LevelsName);
    }
    // EventSelection sets this flag, so the rating handler is enabled on visits after an event has
    // been chosen.
    if (auto* rate = gameObject()->GetComponent<PopupHandler_TQ>()) rate->SetEnabled(GameConstants::PopOnHandler);
}

void SelectionScene::SlideContentIn() {
    if (!Content) return;
    // The callback holds its own reference and checks it again, because the content or its parent
    // may be gone when the one-second slide ends. Scrolling waits until then, so that a drag and
    // the tween do not both move the content.
    Tweens::LocalMove(*Content, kContentShown, 1).SetEase(engine::Ease::Linear).OnComplete([c = Content] {
        if (!c || !c->parent()) return;
        if (auto* scroll = c->parent()->GetComponent<engine::ScrollRect>()) scroll->SetEnabled(true);
    });
}

void SelectionScene::Update() {
    // Read from the store every frame, so a change made elsewhere shows without a notification.
    if (CoinsAre) CoinsAre->text = TwoDigits(Prefs::GetInt(keys::TotalCoins));
}

void SelectionScene::EventSelection(int num) {
    PlayLoggedClick(SoundsArray);
    GameConstants::EventNo = num;
    GameConstants::PopOnHandler = true;
}

void SelectionScene::EventName(std::string scenename) {
    // The name is kept for other code as well as being loaded here.
    GameConstants::ScenetoLoad = scenename;
    engine().scenes().LoadScene(scenename);
}

void SelectionScene::UnlockItemsPurchased() {
    std::vector<std::string> names;
    // A null lock still adds an entry, which keeps the names aligned by index with the buttons and
    // locks.
    for (auto& lock : Lockimages) names.push_back(lock ? lock->name : std::string());
    OpenStoredLevels(lockedbtn, Lockimages, names);
}

void SelectionScene::YesRateApp() {
    engine::Log::Debug("Rating Link");
    PlayLoggedClick(SoundsArray);
    platform::OpenURL(links::StorePage);
}

void SelectionScene::Home() {
    PlayLoggedClick(SoundsArray);
    engine().scenes().LoadScene("MainSelectionOrlen");
}

void SelectionScene::MultiSelection() {
    PlayLoggedClick(SoundsArray);
    engine().scenes().LoadScene("SelectionMultiEvents");
}

void SelectionScene::ClosePopUp(size_t index) {
    PlayLoggedClick(SoundsArray);
    // An index past the end and an empty slot both end in the logged error.
    if (index < PopUps.size() && PopUps[index]) PopUps[index]->SetActive(false);
    else engine::Log::Error("No selection pop-up {} ({} pop-ups)", index, PopUps.size());
}

void SelectionScene::CrossFull() { ClosePopUp(0); }
void SelectionScene::Crosshalf() { ClosePopUp(1); }
void SelectionScene::CrossRate() { ClosePopUp(2); }

// Moves the two strips by equal distances in opposite directions: with content1By = -550 the first
// goes 550 left and the second 550 right. The flag affects only the wording of the log.
void SelectionScene::Page(float content1By, bool right) {
    engine::GameObject* strip1 = engine().Find("Content1");
    engine::GameObject* strip2 = engine().Find("Content2");
    if (!strip1 || !strip2) {
        engine::Log::Error("A paged list needs its strips \"Content1\" and \"Content2\"");
        return;
    }
    // The target is relative to where the strip is now, so paging needs no stored page positions.
    Tweens::LocalMoveX(*strip1, strip1->localPosition().x + content1By, 0.1f);
    Tweens::LocalMoveX(*strip2, strip2->localPosition().x - content1By, 0.1f);
    engine::Log::Debug("Current Content 1 Position is  =  {}", strip1->localPosition().x);
    if (right) engine::Log::Debug("Current Content 2 Position is  =  {}", strip2->localPosition().x);
    else engine::Log::Debug("Current Content2 Position is  =  {}", strip2->localPosition().x);
}

void SelectionScene::LeftClick() {
    engine::Log::Debug("  Left click  ");
    PlayLoggedClick(SoundsArray);
    // A counter at 3 marks the end of the list on this side; the click has already been played and
    // logged.
    if (GameConstants::LeftCounter > 2) return;
    ++GameConstants::LeftCounter;
    // Each step to one side gives back a step on the other, and the counter is held at zero or
    // above.
    if (GameConstants::RightCounter > 0) --GameConstants::RightCounter;
    Page(kPage, false);
}

void SelectionScene::RightClick() {
    PlayLoggedClick(SoundsArray);
    engine::Log::Debug("  Right Click  ");
    if (GameConstants::RightCounter > 2) return;
    ++GameConstants::RightCounter;
    if (GameConstants::LeftCounter > 0) --GameConstants::LeftCounter;
    Page(-kPage, true);
}

engine::RequiredRefList SelectionScene::RequiredRefs() const {
    return {{"Content", Content}, {"PopUps", PopUps}, {"SoundsArray", SoundsArray}, {"CoinsAre", CoinsAre}};
}

const engine::MethodTable& SelectionScene::Methods() const {
    // Scenes and messages find handlers by these strings, so renaming one here breaks every
    // binding that uses it.
    static const engine::MethodTableOf<SelectionScene> table{
        {"EventSelection", &SelectionScene::EventSelection},
        {"EventName", &SelectionScene::EventName},
        {"UnlockItemsPurchased", &SelectionScene::UnlockItemsPurchased},
        {"YesRateApp", &SelectionScene::YesRateApp},
        {"Home", &SelectionScene::Home},
        {"MultiSelection", &SelectionScene::MultiSelection},
        {"CrossFull", &SelectionScene::CrossFull},
        {"Crosshalf", &SelectionScene::Crosshalf},
        {"CrossRate", &SelectionScene::CrossRate},
        {"LeftClick", &SelectionScene::LeftClick},
        {"RightClick", &SelectionScene::RightClick},
    };
    return table;
}

void SelectionAb_Test::OnEnable() {
    bool ab = Prefs::GetInt("GameScenario") == 1;
    // The same condition drives both layouts in opposite ways, so exactly one is active when both
    // are assigned.
    if (abtest_Selection) abtest_Selection->SetActive(ab);
    if (default_Selection) default_Selection->SetActive(!ab);
}

void ScoringScene::Start() {
    instance = this;
    ScoreValue = Prefs::GetInt(SceneName);
    Levelcount = Prefs::GetInt(LevelPlayed);
    // Keeps the better score after the first level: with oldscore 50, a stored 30 and a level
    // count of 2, the label shows 50. With a count of 1 it shows 30, and oldscore becomes 30.
    if (Levelcount > 1 && ScoreValue < oldscore) {
        if (Score) Score->text = std::to_string(oldscore);
        engine::Log::Debug("value{}", oldscore);
        return;
    }
    if (Score) Score->text = std::to_string(ScoreValue);
    oldscore = ScoreValue;
}

}  // namespace game
