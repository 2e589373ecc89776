/*
 * Animates the purchase panel in and out. Enabling the object picks one of two entrances by the
 * active scene's name, and each entrance is a chain of tweens in which the next step starts from
 * the previous one's completion callback. The callbacks hold a Ref to the panel and stop if it has
 * been destroyed, and a missing part can end the chain early. BackBar hides the panel at once,
 * while HideVedioBar only fades it.
 */
#include "game/core/parchasePanelAnim.h"

#include <string>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Checker.h"
#include "game/core/LevelLockScript.h"

namespace game {

namespace {
using engine::Ease;
using engine::Tweens;

// Sets the whole colour and not just the alpha, so any tint on the image or text is replaced by
// white.
void SetAlpha(engine::GameObject* go, float a) {
    if (!go) return;
    if (auto* image = go->GetComponent<engine::Image>()) image->color = {1, 1, 1, a};
    if (auto* text = go->GetComponent<engine::Text>()) text->color = {1, 1, 1, a};
}

void FadeTo(engine::GameObject* go, float a, float duration) {
    if (!go) return;
    if (auto* image = go->GetComponent<engine::Image>()) Tweens::Fade(*image, a, duration);
    if (auto* text = go->GetComponent<engine::Text>()) Tweens::Fade(*text, a, duration);
}

void ScaleTo(engine::GameObject* go, float s, float duration) {
    if (go) Tweens::Scale(*go, s, duration);
}
}  // namespace

void parchasePanelAnim::PlaySwap() {
    if (swapSoung) swapSoung->Play();
}

void parchasePanelAnim::OnEnable() {
    // OnEnable runs at each activation, so the entrance replays whenever the panel is shown again.
    // The scene name is compared exactly, and renaming that scene would send it to the other
    // entrance.
    if (engine().scenes().activeSceneName() == "Multi-Starvane Events") ContestEntrance();
    else OtherEntrance();
}

// The steps run one after another: panel 0.2, target 0.2, button fade 0.3, so the cross starts
// growing after about 0.7.
void parchasePanelAnim::ContestEntrance() {
    engine::GameObject* panel = gameObject();
    for (engine::GameObject* go : {panel, parchaseTitle.Get(), targetObj.Get(), parchseBtn.Get(), CrossBtn.Get()})
        if (go) go->SetLocalScale({0, 0, 1});
    // Clears the alphas that an earlier showing or fade left behind, so the fades below start from
    // zero.
    for (engine::GameObject* go : {panel, parchaseTitle.Get(), parchseBtn.Get(), CrossBtn.Get(), targetObj.Get(),
                                   target.Get(), tags.Get(), Points.Get()})
        SetAlpha(go, 0);
    PlaySwap();
    FadeTo(panel, 1, 0.3f);
    engine::Ref<parchasePanelAnim> self(this);
    Tweens::Scale(*panel, 1, 0.2f).SetEase(Ease::OutBack).OnComplete([self] {
        parchasePanelAnim* me = self.Get();
        if (!me) return;
        ScaleTo(me->parchaseTitle.Get(), 1, 0.2f);
        // Active already, but still at zero scale and zero alpha, so it cannot be seen until the
        // last step.
        if (me->CrossBtn) me->CrossBtn->SetActive(true);
        for (engine::GameObject* go : {me->parchaseTitle.Get(), me->Points.Get(), me->targetObj.Get(), me->target.Get(),
                                       me->tags.Get()})
            FadeTo(go, 1, 0.3f);
        // The rest of the chain hangs on the target's tween, so without a target the button and
        // the cross are not brought in.
        if (!me->targetObj) return;
        Tweens::Scale(*me->targetObj, 1, 0.2f).OnComplete([self] {
            parchasePanelAnim* me = self.Get();
            if (!me || !me->parchseBtn) return;
            // The button's resting scale here is half size, unlike the other parts, which grow to
            // 1.
            ScaleTo(me->parchseBtn.Get(), 0.5f, 0.2f);
            auto* image = me->parchseBtn->GetComponent<engine::Image>();
            // The next step waits on the image's fade, so a button without an image ends the chain
            // here.
            if (!image) return;
            Tweens::Fade(*image, 1, 0.3f).OnComplete([self] {
                parchasePanelAnim* me = self.Get();
                if (!me || !me->CrossBtn) return;
                me->CrossBtn->SetActive(true);
                ScaleTo(me->CrossBtn.Get(), 1, 0.2f);
                FadeTo(me->CrossBtn.Get(), 1, 0.3f);
            });
        });
    });
}

// Writes the lock's coin price into the points text, then runs panel 0.5, title 0.3 and button
// slide 0.4, so the cross appears after about 1.2. The price keeps its old text when the Checker,
// the lock or the text is missing.
void parchasePanelAnim::OtherEntrance() {
    Checker* checker = Checker::instance.Get();
    LevelLockScript* lock = checker ? checker->lock_script.Get() : nullptr;
    if (Points && lock)
        if (auto* text = Points->GetComponent<engine::Text>()) text->text = std::to_string(lock->_CoinToUnlock);
    engine::GameObject* panel = gameObject();
    panel->SetLocalScale({0, 0, 0});
    if (parchaseTitle) parchaseTitle->SetLocalScale({0, 0, 0});
    // Parked 1000 units to the left; the last tween brings it to x 0, y 20.
    if (parchseBtn) parchseBtn->SetLocalPosition({-1000, 0, 0});
    // Hidden until the button has arrived, so the panel cannot be dismissed with the cross during
    // the entrance.
    if (CrossBtn) CrossBtn->SetActive(false);
    PlaySwap();
    engine::Ref<parchasePanelAnim> self(this);
    Tweens::Scale(*panel, 1, 0.5f).SetEase(Ease::OutBack).OnComplete([self] {
        parchasePanelAnim* me = self.Get();
        if (!me) return;
        me->PlaySwap();
        if (!me->parchaseTitle) return;
        Tweens::Scale(*me->parchaseTitle, 1, 0.3f).SetEase(Ease::OutBack).OnComplete([self] {
            parchasePanelAnim* me = self.Get();
            if (!me) return;
            me->PlaySwap();
            if (!me->parchseBtn) return;
            Tweens::LocalMove(*me->parchseBtn, {0, 20, 0}, 0.4f).SetEase(Ease::Linear).OnComplete([self] {
                if (parchasePanelAnim* me = self.Get(); me && me->CrossBtn) me->CrossBtn->SetActive(true);
            });
        });
    });
}

void parchasePanelAnim::BackBar() {
    if (CrossBtn) CrossBtn->SetActive(false);
    PlaySwap();
    gameObject()->SetActive(false);
}

// Fades the parts but leaves the object active, so OnEnable does not run again until something
// deactivates the panel and activates it anew.
void parchasePanelAnim::HideVedioBar() {
    for (engine::GameObject* go : {gameObject(), parchaseTitle.Get(), parchseBtn.Get(), CrossBtn.Get(), Points.Get(),
                                   targetObj.Get(), target.Get(), tags.Get()})
        FadeTo(go, 0, 0.2f);
}

const engine::MethodTable& parchasePanelAnim::Methods() const {
    static const engine::MethodTableOf<parchasePanelAnim> table{
        {"BackBar", &parchasePanelAnim::BackBar},
        {"HideVedioBar", &parchasePanelAnim::HideVedioBar},
        {"HideVedioBarOnMakeup", &parchasePanelAnim::HideVedioBarOnMakeup},
    };
    return table;
}

}  // namespace game
