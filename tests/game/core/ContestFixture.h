#pragma once
// Builds the contest scene in a fresh engine, seeded, with an in-memory store, and plays it
// through the event system the way a player does.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/anim/AudioSource.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/DressUp.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/UIControler.h"
#include "game/core/VersesPanel.h"
#include "game/core/myDress.h"
#include "game/scenes/ContestCategories.h"
#include "game/scenes/ContestScene.h"

namespace game::testing {

class ContestFixture {
public:
    // `beforeLoad` runs on the fresh engine, before the scene is built (stored keys, state).
    // `playIntro`: leave the versus intro running, for the player to close.
    explicit ContestFixture(uint64_t seed = 7, const std::function<void()>& beforeLoad = {}, bool playIntro = false)
        : engine(engine::EngineOptions{.seed = seed}) {
        engine::Log::SetEcho(false);
        GameConstants::Reinitialise();
        engine::Prefs::SetInt("PrivacyPolicy", 1);  // the game's privacy panel accepted earlier
        if (beforeLoad) beforeLoad();
        RegisterContestScene(engine.scenes());
        engine.scenes().LoadNow(kContestSceneName);
        engine.Step();
        if (playIntro) return;
        SkipVersusIntro();
        // The match is set up now; its opening moves end within a second.
        Step(1.2);
    }

    // A later visit of the contest in the same run: the store and the shared state kept.
    void Revisit() {
        engine.scenes().LoadNow(kContestSceneName);
        engine.Step();
        SkipVersusIntro();
        Step(1.2);
    }

    // What the versus panel's close ends in, without its interstitial and its wait: the
    // match set up with the clocks started, and the intro gone.
    // (This fixture's own controller: tests may hold several scenes at once.)
    void SkipVersusIntro() {
        auto* verses = engine.FindObjectOfType<VersesPanel>();
        if (!verses) return void(ADD_FAILURE() << "the scene has no versus panel");
        gameManager().TimeStart = true;
        gameManager().DescriptionCross();
        verses->gameObject()->parent()->SetActive(false);
    }

    engine::Engine engine;

    void Step(double seconds) { engine.RunFor(seconds); }

    engine::GameObject* Find(std::string_view name) {
        engine::GameObject* go = engine.Find(name);
        if (!go) ADD_FAILURE() << "no active object '" << name << "'";
        return go;
    }

    // A press and release at the object's centre, delivered on the next step. The object
    // must be there and a press at its centre must reach it (or a child): a tap on a missing
    // or covered object fails the test instead of passing as "nothing happened".
    void Tap(std::string_view name) {
        engine::GameObject* go = Find(name);
        if (!go) return;
        auto& ev = engine.events();
        engine::Vec2 at = ev.ScreenPositionOf(*go);
        const engine::GameObject* hit = ev.HitTest(at).target;
        if (!hit || (hit != go && !hit->IsChildOf(go)))
            return void(ADD_FAILURE() << "a tap on '" << go->Path() << "' reaches "
                                      << (hit ? "'" + hit->Path() + "'" : std::string("nothing")));
        ev.QueuePointerDown(at);
        ev.QueuePointerUp(at);
        engine.Step();
    }

    UIControler& screen() { return *engine.FindObjectOfType<UIControler>(); }
    DressUpManager& wardrobe() { return *engine.FindObjectOfType<DressUpManager>(); }
    GameManager& gameManager() { return *engine.FindObjectOfType<GameManager>(); }
    DressUp& Family(myDress slot) { return *wardrobe().DressUpHolder[size_t(Slot(slot))]; }
    Grids& Grid(myDress slot) { return screen().AllGridBtns[size_t(Slot(slot))]; }
    static std::string NameOf(myDress slot) { return std::string(ContestCategoryOf(Slot(slot)).name); }
    static std::string ItemName(myDress slot, int item) { return NameOf(slot) + "_" + std::to_string(item); }
    // An item's lock bears its icon's name ("longdress_09").
    static std::string LockName(myDress slot, int item) {
        std::string name = NameOf(slot);
        for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        return name + (item < 10 ? "_0" : "_") + std::to_string(item);
    }

    // Brings the slot's side up (waiting for its switch) and opens the category: by its
    // button, or directly where the contest event hides that button.
    void OpenCategory(myDress slot) {
        bool makeUp = ContestCategoryOf(Slot(slot)).makeUp;
        engine::GameObject* canvas =
            makeUp ? screen().CanvasMakeUpMainCanvse.Get() : screen().CanvasDressUpMainCanvse.Get();
        if (!canvas->activeSelf()) {
            Tap(makeUp ? "MakeUpBtn" : "DressUpBtn");
            Step(1.2);
        }
        if (engine.Find(NameOf(slot) + "Btn")) {
            Tap(NameOf(slot) + "Btn");
        } else if (makeUp) {
            screen().MainSelectionButtonMakeup(Slot(slot));
        } else {
            screen().MainSelectionButtonDressup(Slot(slot));
        }
    }

    void TapItem(myDress slot, int item) {
        OpenCategory(slot);
        Tap(ItemName(slot, item));
    }

    void Remove(myDress slot) {
        OpenCategory(slot);
        Tap(NameOf(slot) + "Remove");
    }

    engine::Button& ItemButton(myDress slot, int item) {
        return *engine.Find(ItemName(slot, item))->GetComponent<engine::Button>();
    }

    // What a lock's button does in this scene: the item shows without being committed and
    // the coin-unlock panel opens on it.
    void PreviewLocked(myDress slot, int item) {
        OpenCategory(slot);
        engine::GameObject* lock = Find(LockName(slot, item));
        screen().submitBtn->SetActive(false);
        engine.events().SetSelectedGameObject(lock);
        GameConstants::isLockedClicked = true;
        ItemButton(slot, item).onClick.Invoke();
        screen().ItemsUnlockPanelAnimate();
        screen().setDataForLockedObect(GameConstants::GlowIndex);
    }

    // The panel takes presses once its entrance has grown it.
    void CancelPreview() {
        Step(1);
        Tap("CrossBtn");
    }

    // What a purchase does: the item button is made the selected object, then clicked.
    void BuyPreviewed(myDress slot, int item) {
        engine.events().SetSelectedGameObject(engine.Find(ItemName(slot, item)));
        GameConstants::isLockedClicked = false;
        ItemButton(slot, item).onClick.Invoke();
        screen().submitBtn->SetActive(true);
        screen().ItemsUnlockPanleOnCoins->SetActive(false);
    }

    int Points(myDress slot, int item) { return Grid(slot).GivenImagePoints[size_t(item - 1)]; }
    float Score() { return screen().PointsBarValue; }
    std::string ScoreText() { return screen().TotalScore->text; }

    int VoiceLines() {
        int n = 0;
        for (auto& voice : gameManager().TaskArray) n += int(voice->requests.size());
        return n;
    }

    bool LayerShown(myDress slot) { return Family(slot).gameObject()->activeSelf(); }
    std::string LayerPicture(myDress slot) {
        return Family(slot).gameObject()->GetComponent<engine::Image>()->sprite.name;
    }
    bool Committed(myDress slot) { return Family(slot).isTargetChObjectSelected; }
    bool DefaultDressShown() { return wardrobe().DefaultDress->activeSelf(); }
    std::string TickSprite(myDress slot) { return Grid(slot).Tick->GetComponent<engine::Image>()->sprite.name; }
    std::string GlowSprite(myDress slot, int item) { return Grid(slot).ObjectGlows[size_t(item - 1)]->sprite.name; }
};

}  // namespace game::testing
