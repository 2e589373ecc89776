#pragma once
#include "engine/Behaviour.h"

namespace game::monetization {

// On screens where the first touch must not be followed by the show-on-load app-open ad:
// the first touch of the run on such a screen cancels it, and later ones no longer react.
class AvoidAppOpen final : public engine::Behaviour {
public:
    static inline bool flag = true;  // from the start of the process

    void Start() override;
    void Update() override;
};

}  // namespace game::monetization
