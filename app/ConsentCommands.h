#pragma once

namespace app {

class Driver;

// The driver's answers for the simulated consent service (what the next consent flow meets):
//   consent region eea|outside
//   consent geography gdpr|other|disabled      (the consent settings' debug geography)
//   consent update ok|never|error TEXT         (ok or error also answer an update held by never)
//   consent form accept|reject|wait|purposes TEXT   (the player's choice; wait keeps it open,
//                                                    and a choice then answers a waiting form)
//   consent load ok|error TEXT
//   consent show ok|error TEXT
//   consent options required|not-required|auto|ok|error TEXT
//   consent latency SECONDS
//   consent state
void AddConsentCommands(Driver& driver);

}  // namespace app
