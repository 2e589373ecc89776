#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {

class Toggle;

// At most one toggle of the group is on; with allowSwitchOff false, turning the one that is
// on off by a press is refused.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

    // Membership is kept by Toggle::SetGroup.
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    void NotifyToggleOn(Toggle& t);

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
