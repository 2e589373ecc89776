/*
 * Closes the versus panel in a timed chain: an interstitial request, a 1.2 second wait, the
 * closing animation, the ad timers, and last the match clock and the hiding of the panel's parent.
 * The closing_ flag is set before the coroutine starts, so repeated presses cannot run the chain
 * twice.
 */
#include "game/core/VersesPanel.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "game/core/AdManager.h"
#include "game/core/Checker.h"
#include "game/core/SceneLocator.h"
#include "game/core/GameManager.h"

namespace game {

void VersesPanel::CloseTheVerses() {
    if (closing_) return;
    closing_ = true;
    StartCoroutine(Closing());
}

engine::Routine VersesPanel::Closing() {
    if (AdManager* ads = AdManager::instance.Get()) ads->ShowInterstitial("GamePlayStart");
    co_await engine::WaitForSeconds{1.2};
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->Play("VersesCloses");
    // Looked up again because the manager may have gone during the wait.
    if (AdManager* ads = AdManager::instance.Get()) {
        ads->StartAdTime();
        ads->StartTime();
    }
    ActiveFalsePanel();
}

void VersesPanel::ActiveFalsePanel() {
    if (GameControler) GameControler->TimeStart = true;
    if (Checker* checker = LocatorFor(*this)) checker->GetDescriptionCross();
    // Hides the parent, which takes this panel with it.
    if (engine::GameObject* parent = gameObject()->parent()) parent->SetActive(false);
}

const engine::MethodTable& VersesPanel::Methods() const {
    static const engine::MethodTableOf<VersesPanel> table{
        {"CloseTheVerses", &VersesPanel::CloseTheVerses},
        {"ActiveFalsePanel", &VersesPanel::ActiveFalsePanel},
    };
    return table;
}

}  // namespace game
