/*
 * Animates loading-screen decorations. The emoji and flicker effects are endless coroutines that
 * sleep between steps, while Z advances its angle once per Update. collageGirlloadingAnim chains
 * two tweens, so the second emoji starts only when a rise of the first has landed.
 */
#include "game/frontend/LoadingToys.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

using engine::Tweens;

namespace {
constexpr engine::Vec3 kTop{0, 1400, 0};
constexpr engine::Vec3 kBottom{0, -1400, 0};
}  // namespace

void collageGirlloadingAnim::Start() {
    if (!Emoji1 || !Emoji2) return;  // the wiring check names what is missing
    StartCoroutine(Rise());
}

engine::Routine collageGirlloadingAnim::Rise() {
    for (;;) {
        co_await engine::WaitForSeconds{0.1};
        RiseEmoji1();
    }
}

void collageGirlloadingAnim::RiseEmoji1() {
    if (!Emoji1) return;
    // The callbacks run about 3 s and 6 s later, so they hold refs of their own and test them
    // again in case an object has gone meanwhile.
    engine::Ref<engine::GameObject> first = Emoji1, second = Emoji2;
    Tweens::LocalMove(*Emoji1, kTop, 3).OnComplete([first, second] {
        if (first) first->SetLocalPosition(kBottom);
        if (!second) return;
        Tweens::LocalMove(*second, kTop, 3).OnComplete([second] {
            if (second) second->SetLocalPosition(kBottom);
        });
    });
}

void Z::Update() {
    // Despite its name, speed holds the angle: with multiple at 200, a 0.02 s frame lowers it by 4
    // degrees.
    speed -= engine::Time::deltaTime() * multiple;
    gameObject()->transform.localRotationZ = speed;
}

void Blink2::OnEnable() { StartCoroutine(Flicker()); }
// The first showing runs two flickers side by side.
void Blink2::Start() { StartCoroutine(Flicker()); }

engine::Routine Blink2::Flicker() {
    for (;;) {
        auto* image = gameObject()->GetComponent<engine::Image>();
        if (image) image->color = {1, 1, 1, 0};
        time = engine::Engine::Current().random().Range(0.0f, 1.0f);
        co_await engine::WaitForSeconds{time};
        // Fetched again because the image may have gone during the wait.
        image = gameObject()->GetComponent<engine::Image>();
        if (image) image->color = {1, 1, 1, 1};
        time = engine::Engine::Current().random().Range(0.0f, 1.0f);
        co_await engine::WaitForSeconds{time};
    }
}

}  // namespace game
