/*
 * Counts chest keys as they land, using the stored count both as the number held and as the index
 * of the next image to fill. The panel only affects what is shown: the count moves on whether or
 * not an image could be switched on.
 */
#include "game/frontend/ChestKeys.h"

#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/GiftBoxScript2.h"
#include "game/frontend/RewardFlights.h"

namespace game {

int HeldChestKeys() {
    int held = engine::Prefs::GetInt(keys::KeyCounts);
    if (held >= 0 && held <= 2) return held;
    engine::Log::Error("The stored \"KeyCounts\" {} is outside 0..2; read as 0", held);
    return 0;
}

void ApplyChestKeyLanding(GiftBoxScript2* panel) {
    int held = HeldChestKeys();
    if (!panel) engine::Log::Error("A chest key landed with no reward panel; it counts all the same");
    else if (size_t(held) < panel->keysFill.size() && panel->keysFill[size_t(held)]) {
        engine::GameObject* fill = panel->keysFill[size_t(held)].Get();
        // The landed key stays: its check is for the panel's switch-on only.
        if (auto* check = fill->GetComponent<KeysChecking>()) check->SetEnabled(false);
        // Comes after the check is disabled, because activating the object first would let the
        // check run.
        fill->SetActive(true);
    } else {
        engine::Log::Error("The reward panel has no filled key {}; the key counts all the same", held + 1);
    }
    // Landings go 0 to 1, 1 to 2, then 2 back to 0 with the chest flag raised, filling images 0, 1
    // and 2 on the way.
    if (held < 2) {
        engine::Prefs::SetInt(keys::KeyCounts, held + 1);
    } else {
        GiftBoxScript2::openChestBoxs = true;
        engine::Prefs::SetInt(keys::KeyCounts, 0);
    }
}

}  // namespace game
