/*
 * Slides panels and lists into place when they are enabled, and runs a strip of icons upwards once
 * before destroying its holder. The slides that set a start place do so before the tween, so they
 * replay on each showing. Both scrollers wait half a second through Invoke before ShowAnim moves
 * anything.
 */
#include "game/frontend/EffectSlides.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/tween/Tweens.h"

namespace game {

using engine::Ease;
using engine::Tweens;

void GridMove::OnEnable() {
    // The last slide left the grid at the lower place; without this reset a second showing would
    // have no distance to cover.
    gameObject()->SetLocalPosition({-4.825f, 256, 0});
    Tweens::LocalMove(*gameObject(), {-4.825f, -293.1554f, 0}, 0.4f).SetEase(Ease::Linear);
}

void PanelOnAchiv::OnEnable() {
    if (!Content) {
        engine::Log::Error("PanelOnAchiv on '{}' has no Content", gameObject()->name);
        return;
    }
    Content->SetLocalPosition({299.4f, 915, 0});
    Tweens::LocalMove(*Content, {299.4f, 15.90007f, 0}, 1).SetEase(Ease::Linear);
}

void ScrollerMove::OnEnable() { Invoke("ShowAnim", 0.5); }

void ScrollerMove::ShowAnim() {
    // Checked when the delay is over, so a child added during the half second counts. Only the
    // first child slides, from wherever it stands.
    if (gameObject()->childCount() == 0) {
        engine::Log::Error("ScrollerMove on '{}' has no child to slide", gameObject()->name);
        return;
    }
    Tweens::LocalMove(*gameObject()->GetChild(0), Pos, 0.5f, true).SetEase(Ease::Linear);
}

const engine::MethodTable& ScrollerMove::Methods() const {
    static const engine::MethodTableOf<ScrollerMove> table{{"ShowAnim", &ScrollerMove::ShowAnim}};
    return table;
}

void ScrollerMoveVerticel::OnEnable() {
    // Enabling again during the delay or the slide would otherwise leave an old tween pulling
    // against the reset, or an earlier ShowAnim firing too soon.
    Tweens::Kill(*gameObject());
    CancelInvoke("ShowAnim");
    gameObject()->SetLocalPosition({0, 800, 0});
    Invoke("ShowAnim", 0.5);
}

void ScrollerMoveVerticel::ShowAnim() {
    Tweens::LocalMove(*gameObject(), Pos, 0.6f, true).SetEase(Ease::Linear);
}

const engine::MethodTable& ScrollerMoveVerticel::Methods() const {
    static const engine::MethodTableOf<ScrollerMoveVerticel> table{{"ShowAnim", &ScrollerMoveVerticel::ShowAnim}};
    return table;
}

void IconsObj::Start() {
    if (!_Icons) {
        engine::Log::Error("IconsObj on '{}' has no _Icons", gameObject()->name);
        return;
    }
    // The callback may run long after Start, so it holds a Ref and tests it rather than relying on
    // this object still being there.
    engine::Ref<engine::GameObject> self = gameObject();
    // Speed-based, so 60 is units a second, not a duration: from -200 to 970 is 1170 units, or
    // 19.5 s.
    Tweens::AnchorPosY(*_Icons, 970, 60).SetSpeedBased().SetEase(Ease::Linear).OnComplete([self] {
        if (!self) return;
        if (engine::GameObject* holder = self->parent()) engine::Engine::Current().Destroy(holder);
    });
}

}  // namespace game
