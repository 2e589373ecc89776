#pragma once

namespace game {

struct ContestBuild;

// The versus intro with the opponent identity and its names list, the results screen with
// the opponent's figure, hands, totals and unlock cards, the match's finishing side, and the
// contest's small panels (description, time's-up countdown, audience comments).
void BuildContestResults(ContestBuild& b);

}  // namespace game
