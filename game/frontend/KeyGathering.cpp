/*
 * Scatters key copies around a point, and sends a key to its target before destroying it.
 * CoinsGeneratorKeys makes copies one at a time with their images off. MoveCoinskeys runs on its
 * own clock from the moment it is enabled: it shows the image at about 1.2 s, starts the move at
 * about 1.6 s and is gone at about 1.9 s.
 */
#include "game/frontend/KeyGathering.h"

#include "engine/Engine.h"
#include "engine/anim/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

using engine::Tweens;

namespace {
void ShowImage(engine::GameObject& go, bool on) {
    if (auto* image = go.GetComponent<engine::Image>()) image->SetEnabled(on);
}
}  // namespace

void CoinsGeneratorKeys::OnEnable() {
    IsDiamondsHavetoMove = false;
    StartCoroutine(Scatter());
}

engine::Routine CoinsGeneratorKeys::Scatter() {
    for (int i = 0; i < totalNumOfCoins; ++i) {
        co_await engine::WaitForSeconds{waitInGenerate};
        if (!coin) continue;
        engine::GameObject* copy = engine().Instantiate(coin, parent.Get());
        if (!copy) continue;
        tempCoin = copy;
        copy->SetActive(true);
        // The copy must be active for its own scripts to run, so only the image is switched off.
        ShowImage(*copy, false);
        auto& random = engine().random();
        // The offset is drawn separately per axis in the parent's local space: with
        // startingPosition.x at 100, x falls between 40 and 160.
        engine::Vec3 to{startingPosition.x + random.Range(-60.0f, 60.0f), startingPosition.y + random.Range(-60.0f, 60.0f), 0};
        Tweens::LocalMove(*copy, to, 0.2f).SetEase(engine::Ease::OutBack);
        Tweens::Scale(*copy, 1, 0.2f).SetEase(engine::Ease::OutBack);
    }
}

void MoveCoinskeys::OnEnable() { StartCoroutine(WaitThenMove()); }

engine::Routine MoveCoinskeys::WaitThenMove() {
    co_await engine::WaitForSeconds{1.2};
    startMove = true;
}

void MoveCoinskeys::Update() {
    if (!startMove) return;
    gameObject()->SetActive(true);
    ShowImage(*gameObject(), true);
    // Asked again every frame: the first call to come due sends it.
    Invoke("StartMoving", 0.4);
}

void MoveCoinskeys::StartMoving() {
    // This method is called repeatedly, so the playing test keeps the sound from restarting on
    // each call.
    if (auto* sound = gameObject()->GetComponent<engine::AudioSource>(); sound && !sound->isPlaying()) sound->Play();
    if (!target) return;
    Tweens::LocalMove(*gameObject(), target->localPosition(), 0.3f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<engine::GameObject>(gameObject())] {
            if (self) self->engine().Destroy(self.Get());
        });
}

const engine::MethodTable& MoveCoinskeys::Methods() const {
    static const engine::MethodTableOf<MoveCoinskeys> table{{"StartMoving", &MoveCoinskeys::StartMoving}};
    return table;
}

}  // namespace game
