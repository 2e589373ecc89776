/*
 * Idle animation for card grids, and a periodic freeze of running tweens. A timed loop in
 * StillMovingGrid flips the shared Is_Play, and Update applies that switch to the grid's own
 * animator each frame, so a press stops the other grids too. ForStop alternates PauseTweens and
 * ResumeTweens through named timers.
 */
#include "game/frontend/IdleGrid.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/tween/NamedTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Input.h"

namespace game {

bool StillMovingGrid::AnimatorShown() const { return Animator && Animator->gameObject()->activeInHierarchy(); }

void StillMovingGrid::OnEnable() {
    Is_Play = true;
    if (!AnimatorShown()) return;
    Animator->SetEnabled(false);
    StartCoroutine(Window());
}

engine::Routine StillMovingGrid::Window() {
    for (;;) {
        co_await engine::WaitForSeconds{0.35};
        Is_Play = true;
        if (AnimatorShown()) Animator->SetEnabled(true);
        co_await engine::WaitForSeconds{17.5};
        if (AnimatorShown()) Animator->SetEnabled(false);
        Is_Play = false;
    }
}

void StillMovingGrid::Update() {
    bool pressed = engine::Input::GetMouseButtonDown(0);
    // Is_Play is static, so the stop outlasts this frame and holds until a Window loop sets it
    // true again.
    if (pressed) Is_Play = false;
    if (AnimatorShown()) Animator->SetEnabled(!pressed && Is_Play);
}

void ForStop::Start() { InvokeRepeating("PauseTweens", 1, 1); }

void ForStop::PauseTweens() {
    engine::Tweens::PauseAll();
    engine::NamedTween::PauseAll();
    stuttering_ = true;
    // The 0.2 s must stay below the 1 s repeat, so that tweens run between pauses: stopped at 1.0
    // s, running at 1.2 s, stopped again at 2.0 s.
    Invoke("ResumeTweens", 0.2);
}

void ForStop::ResumeTweens() {
    engine::Tweens::PlayAll();
    engine::NamedTween::ResumeAll();
    stuttering_ = false;
}

// The pending resume dies with the behaviour: resume now so nothing stays frozen.
void ForStop::OnDestroy() {
    if (stuttering_) ResumeTweens();
}

const engine::MethodTable& ForStop::Methods() const {
    static const engine::MethodTableOf<ForStop> table{{"PauseTweens", &ForStop::PauseTweens},
                                                      {"ResumeTweens", &ForStop::ResumeTweens}};
    return table;
}

}  // namespace game
