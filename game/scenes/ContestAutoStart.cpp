/*
 * Marks time as started, then runs the description's cross, when a manager is set.
 */
#include "game/scenes/ContestAutoStart.h"

#include "game/core/GameManager.h"

namespace game {

void ContestAutoStart::Start() {
    if (!gameManager) return;
    gameManager->TimeStart = true;
    gameManager->DescriptionCross();
}

}  // namespace game
