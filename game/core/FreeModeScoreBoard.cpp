/*
 * Refreshes the board at each enable: the shared score is printed and the reward button shown
 * again.
 */
#include "game/core/FreeModeScoreBoard.h"

#include <string>

#include "game/core/GameConstants.h"

namespace game {

void FreeModeScoreBoard::OnEnable() {
    if (ScoreText) ScoreText->text = std::to_string(GameConstants::Scoring);
    if (DoubleRewardBtn) DoubleRewardBtn->SetActive(true);
}

}  // namespace game
