/*
 * Answers the first press of the card by starting two separate effects, and ignores later presses
 * through a flag that is not reset here.
 */
#include "game/frontend/DiamondsCardButton.h"

#include "game/frontend/ChestCoins.h"
#include "game/frontend/RewardFlights.h"

namespace game {

void DiamondsCardButton::Press() {
    if (pressed_) return;
    pressed_ = true;
    // Either effect may be unset without holding back the other.
    if (diamonds) diamonds->ShowDiamonds();
    if (chest) chest->playAnimationOfCoins(gameObject());
}

const engine::MethodTable& DiamondsCardButton::Methods() const {
    static const engine::MethodTableOf<DiamondsCardButton> table{{"Press", &DiamondsCardButton::Press}};
    return table;
}

}  // namespace game
