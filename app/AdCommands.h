#pragma once

namespace app {

class Driver;

// The driver's `ads` commands: how both simulated ad networks answer, what reached the ads
// manager, and what the networks show.
//   ads rewarded grant|withhold|none        (grant and withhold fill the loads; withhold closes early)
//   ads interstitial ready|none
//   ads requests                            (every request since the last "ads requests")
//   ads fill NETWORK FORMAT RATE            (NETWORK: max, admob, both; FORMAT: interstitial,
//   ads latency NETWORK FORMAT|start SECONDS|never     rewarded, appopen, banner, mrec, all)
//   ads fail NETWORK FORMAT load|show MESSAGE|off
//   ads revenue NETWORK FORMAT AMOUNT
//   ads source NAME | ads country CODE      (MAX's mediated network, its country)
//   ads close                               (the full-screen ad on screen closes)
//   ads click banner|mrec
//   ads state
//   toasts                                  (the device's toasts since the last call)
void AddAdCommands(Driver& driver);

// A window run: every format of both networks fills.
void FillAllAds();

}  // namespace app
