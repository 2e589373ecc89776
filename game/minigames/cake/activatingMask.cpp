/*
 * Reveals one cream area when the pointer is over it and counts it in the cake's countmask, moving
 * the bar on. When the count equals TrigerdValue, Next grows and the bar is hidden.
 */
#include "game/minigames/cake/activatingMask.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/SpriteMask.h"
#include "game/core/RefHelpers.h"
#include "game/minigames/cake/cakeDecorationScript.h"

namespace game {

void activatingMask::OnMouseOver() {
    cakeDecorationScript* cake = cakeDecorationScript::ins.Get();
    if (!cake) return;
    engine::GameObject* area = gameObject();
    if (area->tag == "mask") {
        Show(cake->bar, true);
        Show(cake->Indicater, false);
        if (cake->BtnClick) cake->BtnClick->Play();
        if (cake->Grids.size() > 1) Show(cake->Grids[1], false);
        if (cake->TrigerdValue >= cake->countmask) {
            // With its collider off the area gets no more pointer calls, so it is counted once.
            if (auto* collider = area->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
            if (auto* mask = area->GetComponent<engine::SpriteMask>()) mask->SetEnabled(true);
            ++cake->countmask;
        }
        cake->FillbarFunction();
    }
    // Tested after the increment, so with a target of 159 the 159th area finishes the step in its
    // own call.
    if (cake->countmask == cake->TrigerdValue) {
        cake->GrowNextButton(1.2f);
        Show(cake->bar, false);
    }
}

}  // namespace game
