/*
 * Lets the first touch cancel the show-on-load app-open ad; the static flag makes later instances
 * switch their objects off in Start.
 */
#include "game/monetization/ads/AvoidAppOpen.h"

#include "engine/GameObject.h"
#include "engine/ui/Input.h"
#include "game/monetization/ads/AdsManager.h"

namespace game::monetization {

void AvoidAppOpen::Start() { gameObject()->SetActive(flag); }

void AvoidAppOpen::Update() {
    if (!flag || engine::Input::touchCount() <= 0) return;
    flag = false;
    gameObject()->SetActive(false);
    AdsManager::ShowAppOpenOnLoad(false);
}

}  // namespace game::monetization
