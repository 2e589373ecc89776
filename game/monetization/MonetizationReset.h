#pragma once

namespace game::monetization {

// Puts every static front of the services back as a new process has them: for tests and
// the driver, which run several launches in one process. Main thread, with no outside
// callback still in flight.
void ResetMonetizationState();

}  // namespace game::monetization
