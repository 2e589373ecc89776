#pragma once

namespace app {

class Driver;

// The driver's answers for the ads front: how rewarded and interstitial requests are
// answered, and what was asked of it.
//   ads rewarded grant|withhold|none
//   ads interstitial ready|none
//   ads requests          (every request since the last "ads requests", with its placement)
void AddAdCommands(Driver& driver);

}  // namespace app
