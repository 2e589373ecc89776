/*
 * Runs a timed magnet and hides its offer meanwhile. OnMagnetSuccess raises the static
 * MagnetInWorking and starts Drain, which empties the bar and then lowers the flag; MagnetAD polls
 * that flag in Update.
 */
#include "game/frontend/MagnetController.h"

#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/RefHelpers.h"
#include "game/core/StoredKeys.h"

namespace game {

void MagnetController::Start() {
    instance = this;
    // The flag is static and outlives the scene, so one left raised by a scene change is cleared
    // here.
    MagnetInWorking = false;
}

void MagnetController::OnMagnetSuccess() {
    engine::Log::Error("On MagnetSuccess");
    MagnetInWorking = true;
    if (MagneFillImg) MagneFillImg->SetFillAmount(1);
    Show(MagnetBar, true);
    Show(MagnetCol, true);
    StartCoroutine(Drain());
}

engine::Routine MagnetController::Drain() {
    // A full bar takes about 200 steps of 0.005 at 0.08 s each. Without a fill image the loop is
    // skipped and the magnet ends after 0.01 s.
    while (MagneFillImg && MagneFillImg->fillAmount() > 0) {
        co_await engine::WaitForSeconds{0.08};
        if (MagneFillImg) MagneFillImg->SetFillAmount(MagneFillImg->fillAmount() - 0.005f);
    }
    co_await engine::WaitForSeconds{0.01};
    if (MagneFillImg) MagneFillImg->SetFillAmount(0);
    MagnetInWorking = false;
    Show(MagnetBar, false);
    Show(MagnetCol, false);
}

const engine::MethodTable& MagnetController::Methods() const {
    static const engine::MethodTableOf<MagnetController> table{{"OnMagnetSuccess", &MagnetController::OnMagnetSuccess}};
    return table;
}

void MagnetAD::OnEnable() {
    if (AdObj && engine::Prefs::GetInt(keys::FreeMagnert) == 0) AdObj->SetActive(false);
}

void MagnetAD::Update() {
    // Going inactive also stops this Update, so the offer does not bring itself back when the
    // magnet ends.
    if (MagnetController::MagnetInWorking) gameObject()->SetActive(false);
}

const engine::MethodTable& MagnetAD::Methods() const {
    static const engine::MethodTableOf<MagnetAD> table{{"RewardOnSuccess", &MagnetAD::RewardOnSuccess}};
    return table;
}

}  // namespace game
