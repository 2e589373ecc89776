#pragma once

namespace app {

class Driver;

// The driver's commands that reach the game's services and the device: prefs, events,
// net and app. Each answers with the JSON line of the part it asks, its fields merged.
void AddGameCommands(Driver& driver);

}  // namespace app
