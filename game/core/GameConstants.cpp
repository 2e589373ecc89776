/*
 * Clears click flags, reward checks and three temp numbers; score, event and mode keep their
 * values.
 */
#include "game/core/GameConstants.h"

namespace game {

void GameConstants::ResetValues() {
    isLockedClicked = false;
    isSumittedPanle = false;
    isBackBtnClicked = false;
    CheckReward1 = CheckReward2 = CheckReward3 = CheckReward4 = CheckReward5 = false;
    tempHairNo = 0;
    tempLipsNo = 0;
    tempEyesNo = 0;
}

}  // namespace game
