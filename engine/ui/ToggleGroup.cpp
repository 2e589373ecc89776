/*
 * Switches the other toggles off when one comes on. That calls back into Toggle::Set with false,
 * which does not notify the group, so the calls do not loop.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto& t : toggles_)
        if (Toggle* p = t.Get(); p && p->isOn()) return p;
    return nullptr;
}

// Ignores allowSwitchOff, which only a click checks; listeners are notified.
void ToggleGroup::SetAllTogglesOff() {
    for (size_t i = 0; i < toggles_.size(); ++i)
        if (Toggle* p = toggles_[i].Get()) p->SetIsOn(false);
}

void ToggleGroup::Register(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    // Also drops references whose toggle is gone.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return r.Get() == &t || !r; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on) {
    // Index loop: a listener may add toggles as the others switch off.
    for (size_t i = 0; i < toggles_.size(); ++i)
        if (Toggle* p = toggles_[i].Get(); p && p != &on && p->isOn()) p->SetIsOn(false);
}

}  // namespace engine
