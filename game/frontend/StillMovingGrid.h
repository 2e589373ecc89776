#pragma once

namespace game {

// The hub's moving grids: a card purchase stops them until their next window. Only the
// switch lives here so far.
struct StillMovingGrid {
    static inline bool Is_Play = true;
};

}  // namespace game
