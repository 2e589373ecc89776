/*
 * Keeps a row of dots in step with a moving trigger: entering a "Finish" collider copies the
 * segment's id, then one dot is lit.
 */
#include "game/frontend/GetImage_IdScript.h"

#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/frontend/MultiplierNeedle.h"

namespace game {

void GetImage_IdScript::Start() {
    if (CanvasEditbtn) CanvasEditbtn->overrideSorting = true;
    instance = this;
}

void GetImage_IdScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.tag() != "Finish") return;
    auto* segment = other.gameObject()->GetComponent<Picter_Id>();
    if (!segment) return;
    CurrentId = segment->Update_Id;
    ShowDot();
}

void GetImage_IdScript::ShowDot() {
    if (dot.empty()) return;
    // All go dark first, so a bad id leaves none lit; with 3 dots, ids 0 to 2 are valid.
    for (auto& d : dot)
        if (d) d->SetActive(false);
    if (CurrentId < 0 || size_t(CurrentId) >= dot.size())
        return engine::Log::Error("Segment id {} has no dot among {}; none shown", CurrentId, dot.size());
    if (dot[size_t(CurrentId)]) dot[size_t(CurrentId)]->SetActive(true);
}

}  // namespace game
