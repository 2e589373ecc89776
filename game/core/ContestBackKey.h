#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/RequiredRef.h"

namespace game {

class MatchFinish;

// The device's back key during a match asks whether to leave (the back panel).
class ContestBackKey : public engine::Behaviour {
public:
    engine::Ref<MatchFinish> finish;

    void Update() override;

    engine::RequiredRefList RequiredRefs() const override { return {{"finish", finish}}; }
};

}  // namespace game
