#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RequiredRef.h"
#include "engine/ui/Text.h"

namespace game {

// The free mode's scoring board shows the judges' score each time it opens, with its
// double-coins video on offer again.
class FreeModeScoreBoard : public engine::Behaviour {
public:
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::GameObject> DoubleRewardBtn;

    void OnEnable() override;

    engine::RequiredRefList RequiredRefs() const override {
        return {{"ScoreText", ScoreText}, {"DoubleRewardBtn", DoubleRewardBtn}};
    }
};

}  // namespace game
