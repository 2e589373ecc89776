/*
 * Lets the player paint cream freely by leaving mask copies under the pointer. While the cake's
 * static isCreamTime is on, each OnMouseOver call counts one step, moves the cake's bar on and
 * places a copy. The 150th call runs Complete, which shows the whole cream, brings up Next and
 * ends the cream step. The cake is reached through cakeDecorationScript::ins and may be absent;
 * the copies and the count then still work.
 */
#include "game/minigames/cake/MaskDetect_MN.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/AudioSource.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/tween/NamedTween.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/core/RefHelpers.h"
#include "game/minigames/cake/cakeDecorationScript.h"

namespace game {

namespace {
constexpr float kCopyScale = 42;
constexpr float kCopyZ = -2;
// 150 steps of 0.005 bring an empty bar to about 0.75, so Complete normally hides it before it is
// full.
constexpr float kFillStep = 0.005f;
}  // namespace

void MaskDetect_MN::Start() { gerated_count = 0; }

// Without a main camera the raw screen point is used, so painting goes on at a wrong place instead
// of stopping. The caller replaces z.
engine::Vec3 MaskDetect_MN::PointerWorld() const {
    const engine::Vec2 screen = engine().events().input().position;
    if (engine::Camera* cam = engine::Camera::MainOf(engine())) return cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    engine::Log::Error("The painting surface has no main camera: the mask goes to the screen point");
    return {screen.x, screen.y, 0};
}

void MaskDetect_MN::OnMouseOver() {
    if (!cakeDecorationScript::isCreamTime) return;
    cakeDecorationScript* cake = cakeDecorationScript::ins.Get();
    ++gerated_count;
    Show(hand, false);
    // Started only when silent, or each call would restart the clip from its beginning.
    if (auto* sound = gameObject()->GetComponent<engine::AudioSource>(); sound && !sound->isPlaying()) sound->Play();
    if (cake) {
        Show(cake->bar, true);
        engine::GameObject* fillObject = cake->bar && cake->bar->childCount() > 0 ? cake->bar->GetChild(0) : nullptr;
        if (auto* fill = fillObject ? fillObject->GetComponent<engine::Image>() : nullptr) {
            if (fill->fillAmount() < 1) fill->SetFillAmount(fill->fillAmount() + kFillStep);
            else Show(cake->bar, false);
        }
        if (cake->Grids.size() > 1) Show(cake->Grids[1], false);
    }
    engine::Log::Debug("genratedCount{}", gerated_count);
    if (prefa) {
        engine::Vec3 at = PointerWorld();
        at.z = kCopyZ;
        if (engine::GameObject* copy = engine().Instantiate(prefa, at, ParentObj.Get())) {
            copy->SetLocalScale({kCopyScale, kCopyScale, 1});
            copy->SetPosition(at);
            mask = copy;
        }
    }
    // Counts calls and not copies, so a missing prefab does not block completion. Equality makes
    // it run once per count from zero.
    if (gerated_count == kCopiesToComplete) Complete();
}

void MaskDetect_MN::Complete() {
    // With mask interaction off the cream is drawn whole, including spots the finger missed.
    if (auto* cream = creem ? creem->GetComponent<engine::SpriteRenderer>() : nullptr)
        cream->maskInteraction = engine::SpriteMaskInteraction::None;
    cakeDecorationScript* cake = cakeDecorationScript::ins.Get();
    if (cake && cake->CelebrationSound) cake->CelebrationSound->Play();
    if (Next_btn)
        engine::NamedTween::ScaleTo(*Next_btn, {{"scale", engine::Vec3{1, 1, 1}}, {"time", 1}, {"looptype", "none"}});
    // Switching off the surface's collider and clearing isCreamTime both stop further painting.
    if (auto* surface = gameObject()->GetComponent<engine::PolygonCollider2D>()) surface->SetEnabled(false);
    if (cake) Show(cake->FinalParticles, true);
    cakeDecorationScript::isCreamTime = false;
    if (cake) Show(cake->bar, false);
}

engine::RequiredRefList MaskDetect_MN::RequiredRefs() const {
    // `mask` is left out because OnMouseOver fills it at run time.
    return {{"prefa", bool(prefa)}, {"ParentObj", ParentObj}, {"Next_btn", Next_btn}, {"creem", creem}, {"hand", hand}};
}

}  // namespace game
