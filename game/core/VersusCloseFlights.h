#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

class KeysGenerator2;

// Once a match, when the versus panel has closed: the score bar's flights of the points,
// the total and a key, as the closing chain's last steps.
class VersusCloseFlights : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> versusPanel;
    engine::Ref<KeysGenerator2> flights;
    engine::Ref<engine::GameObject> points;  // what the points flight copies

    void Update() override;
    engine::RequiredRefList RequiredRefs() const override {
        return {{"versusPanel", versusPanel}, {"flights", flights}, {"points", points}};
    }

private:
    bool seenOpen_ = false;
    bool played_ = false;
};

}  // namespace game
