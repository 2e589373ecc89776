/*
 * Plays a diamond's flight as a chain of delayed calls and, separately, cycles a list of sprites.
 * PlayDiamondsAnim starts the tween and the sound; brust, OffBrusts and SetOffDiamondGenrater then
 * follow, each scheduling the next until the last switches the object off.
 */
#include "game/core/RefHelpers.h"
#include "game/frontend/DiamondFlight.h"

#include <climits>

#include "engine/Log.h"
#include "engine/tween/NamedTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace game {

void PathFollow::PlayDiamondsAnim() {
    // Stops at INT_MAX because signed overflow is undefined.
    if (plays < INT_MAX) ++plays;
    Show(brusts, false);
    // The previous play ended by switching this object off, so it goes on again before the sound
    // and the delayed calls.
    gameObject()->SetActive(true);
    if (obj && Path && !Path->nodes.empty()) {
        // The nodes are screen points; the diamond starts on the first.
        obj->SetPosition(Path->nodes.front());
        engine::NamedTween::MoveTo(*obj, {{"path", "Diamond_Path"}, {"time", 0.6f}, {"easetype", "linear"}});
    } else {
        engine::Log::Error("The diamond flight has no diamond or no path to follow");
    }
    if (auto* sound = gameObject()->GetComponent<engine::AudioSource>()) sound->Play();
    // The burst comes 0.1 s after the 0.6 s flight ends. It is scheduled even when the flight
    // could not start, so the object still switches itself off.
    Invoke("brust", 0.7);
}

void PathFollow::brust() {
    Show(brusts, true);
    Invoke("OffBrusts", 2);
}

void PathFollow::OffBrusts() {
    Show(brusts, false);
    Invoke("SetOffDiamondGenrater", 0.1);
}

void PathFollow::SetOffDiamondGenrater() { gameObject()->SetActive(false); }

const engine::MethodTable& PathFollow::Methods() const {
    static const engine::MethodTableOf<PathFollow> table{
        {"PlayDiamondsAnim", &PathFollow::PlayDiamondsAnim},
        {"brust", &PathFollow::brust},
        {"OffBrusts", &PathFollow::OffBrusts},
        {"SetOffDiamondGenrater", &PathFollow::SetOffDiamondGenrater},
    };
    return table;
}

void coinsSpriteChange::Start() {
    if (DiamondImages.empty()) return engine::Log::Error("'{}' has no sprites to cycle", gameObject()->name);
    StartCoroutine(Cycle());
}

engine::Routine coinsSpriteChange::Cycle() {
    for (;;) {
        // With three sprites the index runs 0, 1, 2, 0. Testing before use also covers a public
        // imagesCount set out of range.
        if (imagesCount < 0 || size_t(imagesCount) >= DiamondImages.size()) imagesCount = 0;
        Draw(DiamondImages[size_t(imagesCount)]);
        ++imagesCount;
        co_await engine::WaitForSeconds{0.1};
    }
}

void coinsSpriteChange::Draw(const engine::Sprite& sprite) {
    // The Image wins when the object has both; with neither, nothing is drawn.
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->sprite = sprite;
    else if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

}  // namespace game
