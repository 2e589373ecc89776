/*
 * Plays a repeating four-part firework show and lets a banner be switched off by method name.
 */
#include "game/frontend/RewardEffects.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

void FireWorks::Start() {
    // Show uses indexes 0 to 3 and Fire does not check the range, so a shorter list never starts
    // the show.
    if (FireWorksCount.size() < 4) return engine::Log::Error("'{}' needs four fireworks", gameObject()->name);
    StartCoroutine(Show());
}

void FireWorks::Fire(size_t i) {
    if (FireWorksCount[i]) FireWorksCount[i]->Play();
    if (FireWorksSound) FireWorksSound->Play();
}

engine::Routine FireWorks::Show() {
    // One round lasts 5 s, with fireworks at 0, 1, 1.2 and 2.8 s; the sound is stopped before the
    // next round begins.
    for (;;) {
        Fire(0);
        co_await engine::WaitForSeconds{1};
        Fire(1);
        co_await engine::WaitForSeconds{0.2};
        Fire(2);
        co_await engine::WaitForSeconds{1.6};
        Fire(3);
        co_await engine::WaitForSeconds{2.2};
        if (FireWorksSound) FireWorksSound->Stop();
    }
}

void PanelReward::OffPanel() { gameObject()->SetActive(false); }

const engine::MethodTable& PanelReward::Methods() const {
    static const engine::MethodTableOf<PanelReward> table{{"OffPanel", &PanelReward::OffPanel}};
    return table;
}

}  // namespace game
