/*
 * Animates the mini-games button by cycling its icons with a short blank between them, and opens
 * the "BookSelection" scene when pressed. Before loading, it records which hub the player is
 * leaving, and SelectionScript's Back uses that to return there.
 */
#include "game/minigames/selection/miniPlaybtn.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstants.h"

namespace game {

namespace {
constexpr double kIconShown = 6;
constexpr double kEmptyShown = 0.3;
}  // namespace

void miniPlaybtn::OnEnable() {
    downloadedIcon = 0;
    StartCoroutine(ChaningIcons());
}

void miniPlaybtn::ShowIcon(const engine::Sprite& sprite) {
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->sprite = sprite;
}

// Waits first, so the button's initial picture stays for 6 seconds. Three icons then appear in the
// order 0, 1, 2, 0, one every 6.3 seconds.
engine::Routine miniPlaybtn::ChaningIcons() {
    for (;;) {
        co_await engine::WaitForSeconds{kIconShown};
        ShowIcon(emptyicon);
        co_await engine::WaitForSeconds{kEmptyShown};
        if (iconparticle) iconparticle->Play();
        if (icons.empty()) {
            // Nothing to cycle: the empty icon stays.
            if (!warnedNoIcons_) engine::Log::Error("The mini-games button '{}' has no icons", gameObject()->name);
            warnedNoIcons_ = true;
            // Goes back to the waits at the top, so an empty list does not spin.
            continue;
        }
        // The index is wrapped on reading too, so it stays in range if the list has become shorter
        // since the last step.
        ShowIcon(icons[size_t(downloadedIcon) % icons.size()]);
        downloadedIcon = (downloadedIcon + 1) % int(icons.size());  // the same icon, without running off
    }
}

void miniPlaybtn::LoadBookSelection() {
    // Later presses are ignored once a load has been requested.
    if (loading_) return;
    loading_ = true;
    GameConstants::isTimerRunning = false;
    const std::string& scene = engine().scenes().activeSceneName();
    // From a scene with another name, the origin recorded earlier is kept.
    if (scene == "MainSelection") GameConstants::FromWhichScene = 0;
    else if (scene == "Starvane") GameConstants::FromWhichScene = 1;
    else if (scene == "Multi-Starvane") GameConstants::FromWhichScene = 2;
    engine().scenes().LoadScene("BookSelection");
}

engine::RequiredRefList miniPlaybtn::RequiredRefs() const {
    return {{"icons", !icons.empty()}, {"emptyicon", !emptyicon.empty()}, {"iconparticle", iconparticle}};
}

const engine::MethodTable& miniPlaybtn::Methods() const {
    static const engine::MethodTableOf<miniPlaybtn> table{
        {"LoadBookSelection", &miniPlaybtn::LoadBookSelection},
    };
    return table;
}

}  // namespace game
