// "MainSelection"'s level button into "Starvane", shut until its coin lock is bought.
#include <string>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/LevelLock.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/HubEventLocks.h"
#include "game/scenes/SceneLabels.h"

namespace game {

// Builds a level button with a lock laid over it, and the popup for a player who is short of
// coins. The lock is a button of the same size and a child of the level button, so while it is on
// it takes the tap and LevelLock decides what happens. The popup hangs on the canvas, outside the
// button, and starts hidden.
void BuildStarvaneLevelLock(engine::SceneBuilder& s, engine::GameObject* canvas, engine::GameObject* panel) {
    engine::GameObject* level = s.Button(panel, "StarvaneLevelBtn", {0, -330}, {360, 110});
    Label(s, level, "Starvane");
    // Captures the engine's address and not the builder, which may be gone by the time the button
    // is clicked.
    level->GetComponent<engine::Button>()->onClick.AddListener([e = &s.engine] { e->scenes().LoadScene("Starvane"); });
    s.Object("UnlockBtns", level)->AddComponent<UnlockBtnsScript>();

    engine::GameObject* cover = s.Button(level, "StarvaneLevel", {0, 0}, {360, 110}, SceneSprite("hub/card_lock", {360, 110}));
    auto& lock = cover->AddComponent<LevelLock>();
    lock._CoinToUnlock = 300;
    lock.playBtn = level;
    lock.CoinsText = s.Text(cover, "StarvaneLevelPrice", {0, 0}, {340, 90}, "", 36)->GetComponent<engine::Text>();
    s.OnClick(cover, lock, "OnClick_Lock");

    engine::GameObject* shortPanel = s.Panel(canvas, "NeedMoreCoinsPanle", {0, 0}, {800, 500});
    shortPanel->SetActive(false);
    s.Text(shortPanel, "NeedMoreCoinsText", {0, 60}, {700, 120}, "Not enough coins", 48);
    engine::GameObject* close = s.Button(shortPanel, "NeedMoreCoinsClose", {0, -150}, {240, 100});
    Label(s, close, "OK", 36);
    // Holds the popup by a Ref and tests it first, so a late click does nothing if the popup is
    // gone.
    close->GetComponent<engine::Button>()->onClick.AddListener([p = engine::Ref<engine::GameObject>(shortPanel)] {
        if (p) p->SetActive(false);
    });
    lock.NeedMoreCoinsPanle = shortPanel;
}

}  // namespace game
