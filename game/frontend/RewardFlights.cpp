#include "game/frontend/RewardFlights.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/GiftBoxScript2.h"

namespace game {

void KeysGenerator::ShowKeysTOBoxAnimChestPanel() {
    auto panel = GiftBoxScript2::instance;
    if (!panel) return;
    int slot = engine::Prefs::GetInt(keys::KeyCounts);
    if (slot < 0 || slot >= int(panel->Keys.size()) || !panel->Keys[size_t(slot)] || !keyIcon) {
        engine::Log::Error("Chest key {} has no slot to fly to", slot);
        return;
    }
    engine::GameObject* target = panel->Keys[size_t(slot)].Get();
    engine::GameObject* key = engine().CreateObject("FlyingKey", keyIcon->parent());
    key->SetPosition(keyIcon->position());
    key->SetParent(target);
    engine::Tweens::LocalMove(*key, {0, 0, 0}, flightTime).OnComplete([panel, key = engine::Ref<engine::GameObject>(key)] {
        if (key) key->engine().Destroy(key.Get());
        if (panel) ApplyChestKeyLanding(*panel);
    });
}

void ApplyChestKeyLanding(GiftBoxScript2& panel) {
    int held = engine::Prefs::GetInt(keys::KeyCounts);
    if (held >= 0 && held < int(panel.keysFill.size()))
        if (auto fill = panel.keysFill[size_t(held)].Get()) {
            // The landed key stays: its check is for the panel's switch-on only.
            if (auto* check = fill->GetComponent<KeysChecking>()) check->SetEnabled(false);
            fill->SetActive(true);
        }
    if (held < 2) {
        engine::Prefs::SetInt(keys::KeyCounts, held + 1);
    } else {
        GiftBoxScript2::openChestBoxs = true;
        engine::Prefs::SetInt(keys::KeyCounts, 0);
    }
}

void KeysChecking::OnEnable() {
    if (engine::Prefs::GetInt(keys::KeyCounts) < KeyNum) gameObject()->SetActive(false);
}

}  // namespace game
