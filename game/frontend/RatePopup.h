#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

// Opens the rate-us popup at every third counted visit until the player has rated.
class PopupHandler_TQ : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rateUsPopUp;
    int ratePopupCount = 1;
    bool showingRatePopup = false;

    void Start() override;
    void RateUs();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game
