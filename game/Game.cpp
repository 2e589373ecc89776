// The game's own code lives in the subsystem folders beside this file.
