/*
 * Plays a short entrance, a scale-up or a slide, whenever its object is enabled. The two crosses
 * go to scale 0 and wait on an Invoke by name, so that name has to match the entry in their method
 * table; the others start their tween at once.
 */
#include "game/frontend/EntranceScales.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/tween/Tweens.h"

namespace game {

using engine::Ease;
using engine::Tweens;

void CrossApper::OnEnable() {
    gameObject()->SetLocalScale({0, 0, 0});
    // An earlier showing's call still comes: a quick reopen grows the cross sooner.
    Invoke("CrossFunction", 3);
}
void CrossApper::CrossFunction() { Tweens::Scale(*gameObject(), 0.9f, 0.9f); }
const engine::MethodTable& CrossApper::Methods() const {
    static const engine::MethodTableOf<CrossApper> table{{"CrossFunction", &CrossApper::CrossFunction}};
    return table;
}

void CrossApperBack::OnEnable() {
    gameObject()->SetLocalScale({0, 0, 0});
    Invoke("CrossFunction", 1.5);
}
void CrossApperBack::CrossFunction() { Tweens::Scale(*gameObject(), 1, 1); }
const engine::MethodTable& CrossApperBack::Methods() const {
    static const engine::MethodTableOf<CrossApperBack> table{{"CrossFunction", &CrossApperBack::CrossFunction}};
    return table;
}

void GreenBtnActivate::OnEnable() {
    gameObject()->SetLocalScale({0, 0, 0});
    Tweens::Scale(*gameObject(), 1, 1).SetEase(Ease::OutBack);
}

// Nothing here resets the position, so a showing after a finished slide has no distance left
// unless other code moved the object.
void gameitemsAnim::OnEnable() { Tweens::LocalMove(*gameObject(), gameObjPos, 0.5f).SetEase(Ease::OutBack); }

void PanelAnimate::OnEnable() {
    gameObject()->SetLocalScale({0.2f, 0.2f, 1});
    Tweens::Scale(*gameObject(), endScale, speed).SetEase(ease);
}

}  // namespace game
