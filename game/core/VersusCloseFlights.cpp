/*
 * Polls the versus panel each frame and starts the four score-bar flights once, on the first frame
 * it is found inactive after having been seen active.
 */
#include "game/core/VersusCloseFlights.h"

#include "game/core/ContestFlights.h"

namespace game {

void VersusCloseFlights::Update() {
    if (played_ || !versusPanel) return;
    if (versusPanel->activeInHierarchy()) {
        seenOpen_ = true;
        return;
    }
    // A panel that has not opened yet also reads as inactive, so this keeps the flights from
    // starting early.
    if (!seenOpen_) return;
    played_ = true;
    if (!flights) return;
    flights->MakeUpScore();
    flights->ShowPointsAddingAnim(points.Get());
    flights->ShowTotalPoints();
    flights->ShowKeyMovementOnPoints();
}

}  // namespace game
