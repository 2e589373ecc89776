/*
 * Keeps an on/off state in step with its check mark, group and listeners; clicks and code both end
 * in Set.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    const bool changed = on != isOn_;
    isOn_ = on;
    // Done even without a change, so a newly assigned graphic gets the right visibility.
    if (GameObject* g = graphic.Get()) g->SetActive(on);
    if (!changed) return;
    // The group switches the others off before this toggle's listeners run.
    if (on)
        if (ToggleGroup* g = group_.Get()) g->NotifyToggleOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* g) {
    // Leaves the old group first, so a toggle is listed in one group at most.
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = g;
    if (!g) return;
    g->Register(*this);
    if (isOn_) g->NotifyToggleOn(*this);
}

void Toggle::OnClicked(const PointerEventData&) {
    // A group that must keep one on refuses to turn its last one off.
    ToggleGroup* g = group_.Get();
    if (isOn_ && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (GameObject* g = graphic.Get()) g->SetActive(isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

}  // namespace engine
