// The opponent search of GameManager: the opponent's first picture, and the shuffle of
// eight identities 0.1 s apart before the one the match is played against.
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "game/core/GameManager.h"
#include "game/core/MultiDescriptionPanel.h"
#include "game/core/MultiplayerOpenentSelectionControler.h"
#include "game/core/RefHelpers.h"
#include "game/core/TowSidedBg.h"
#include "game/core/UIControler.h"

namespace game {

namespace {
// Counts the passes that draw and then schedule another. With 0.1 s before each, they fall at
// about 0.1 to 0.8 s, and the pass at about 0.9 s settles the opponent.
constexpr int kShuffleSteps = 8;

// The identity controller; the match may ask before the controller's own start ran.
MultiplayerOpenentSelectionControler* Identity(engine::Engine& e) {
    // Instance is static and may belong to another engine, so it is used only if its engine is
    // this one. Otherwise the scene is searched, which can still find nothing.
    auto* c = MultiplayerOpenentSelectionControler::Instance.Get();
    if (c && &c->engine() == &e) return c;
    return e.FindObjectOfType<MultiplayerOpenentSelectionControler>();
}

// An empty list returns null before any random number is drawn. The upper bound is exclusive: five
// sprites give indexes 0 to 4.
const engine::Sprite* PickFrom(engine::Engine& e, const std::vector<engine::Sprite>& list) {
    if (list.empty()) return nullptr;
    return &list[size_t(e.random().Range(0, int(list.size())))];
}

// With an empty list the image keeps the sprite it had.
void ShowPicked(engine::Engine& e, const engine::Ref<engine::Image>& image, const std::vector<engine::Sprite>& list) {
    if (!image) return;
    if (const engine::Sprite* s = PickFrom(e, list)) image->sprite = *s;
}
}  // namespace

// Each call draws a new country and gender, so it changes the opponent and is not a mere refresh.
// The entry is returned even without a screen; null means no controller or no data for that
// country.
const OponentData* GameManager::DrawOpponent() {
    MultiplayerOpenentSelectionControler* identity = Identity(engine());
    if (!identity) {
        engine::Log::Error("The contest scene has no opponent identity controller");
        return nullptr;
    }
    identity->ShowCharecterInGame();
    const OponentData* entry = identity->CurrentEntry();
    if (!entry || !uIControler) return entry;
    UIControler& ui = *uIControler;
    ShowPicked(engine(), ui.Icon, identity->GenderCheck ? entry->BoysIcons : entry->GirlsICons);
    ShowPicked(engine(), ui.countryIcon, entry->OpenentFlag);
    if (ui.Id) ui.Id->text = entry->OponentName;
    return entry;
}

// Draws once more before filling the scene's bar, so the identity left on screen after the search
// is this one, not the one IconChanging drew just before.
void GameManager::SetIconImageForScene() {
    const OponentData* entry = DrawOpponent();
    if (!uIControler) return;
    UIControler& ui = *uIControler;
    Show(ui.SceneOtherIcon, true);
    if (ui.Icon) ui.Icon->SetEnabled(true);
    if (entry) {
        TempOponentName = entry->OponentName;
        if (ui.OponentNameOnTimesUpPanel) ui.OponentNameOnTimesUpPanel->text = TempOponentName;
    }
    // The sprite already picked is copied rather than picked again, so the bar and the versus
    // panel show the same face. OtherChareterData::Start later takes TempICon for the results
    // screen.
    if (ui.Icon) {
        if (auto* bar = ui.SceneOtherIcon ? ui.SceneOtherIcon->GetComponent<engine::Image>() : nullptr)
            bar->sprite = ui.Icon->sprite;
        ui.TempICon = ui.Icon->sprite;
    }
    // The bar's flag is drawn apart from the versus panel's.
    if (entry && ui.SceneFlagIcon)
        if (auto* flag = ui.SceneFlagIcon->GetComponent<engine::Image>())
            if (const engine::Sprite* s = PickFrom(engine(), entry->OpenentFlag)) flag->sprite = *s;
    if (auto* anim = ui.LoadingAnim ? ui.LoadingAnim->GetComponent<engine::Animator>() : nullptr) anim->SetEnabled(true);
}

void GameManager::GetCallIconCouroutin() { StartCoroutine(IconChanging()); }

// Each pass starts the next as a new coroutine and ends itself; the wait at the top spaces them. A
// call made with the counter already at 8 skips the shuffle. isCharDiff stays false until the
// settling pass.
engine::Routine GameManager::IconChanging() {
    isCharDiff = false;
    co_await engine::WaitForSeconds{0.1};
    if (iconchangcounter < kShuffleSteps) {
        DrawOpponent();
        ++iconchangcounter;
        if (uIControler) Show(uIControler->ConnectingChild_0, true);
        StartCoroutine(IconChanging());
        co_return;
    }
    engine::Log::Debug("Icon Else");
    isCharDiff = true;
    engine::Log::Debug("Icon Else if while Out");
    DrawOpponent();
    if (uIControler) {
        UIControler& ui = *uIControler;
        if (ui.Icon) ui.Icon->SetEnabled(true);
        Show(ui.ConnectingChild_1, false);
        Show(ui.ConnectingChild_2, true);
        Show(ui.ConnectingChild_0, false);
        if (ui.OtherBackbgImage) {
            // Gives 1 to 7, so background 0 is not used and the scene needs eight entries to cover
            // the range. With five entries, a draw of 6 is logged and the old picture stays.
            int r = engine().random().Range(1, 7 + 1);
            if (r < int(ui.OtherBackbg.size())) ui.OtherBackbgImage->sprite = ui.OtherBackbg[size_t(r)];
            else engine::Log::Error("The scene gives {} opponent backgrounds; background {} is missing", ui.OtherBackbg.size(), r);
            ui.OtherBackbgImage->SetEnabled(true);
        }
    }
    if (MultiDescriptionPanel* intro = MultiDescriptionPanel::instance.Get()) intro->BarFillingToshow();
    Invoke("ShowLeveItBtn", 1.5);
    SetIconImageForScene();
    for (TowSidedBg* backdrop : engine().FindObjectsOfType<TowSidedBg>(true)) backdrop->ShowOpponent();
}

}  // namespace game
