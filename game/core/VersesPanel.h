#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class GameManager;

// The versus panel's close: the match-start interstitial, then the in-play ad timer, the
// clocks and the match set-up.
class VersesPanel : public engine::Behaviour {
public:
    engine::Ref<GameManager> GameControler;

    void CloseTheVerses();
    void ActiveFalsePanel();

    engine::RequiredRefList RequiredRefs() const override { return {{"GameControler", GameControler}}; }
    const engine::MethodTable& Methods() const override;

private:
    engine::Routine Closing();
    bool closing_ = false;  // the start button's later presses ask for no second ad
};

}  // namespace game
