#pragma once

namespace game {

class GiftBoxScript2;

// The chest keys held toward the treasure hunt, "KeyCounts" 0..2. A stored value outside
// that range (a damaged store) is logged and read as 0; the next landing stores a valid one.
int HeldChestKeys();

// A key landing in the reward panel: the filled image of the count shows, the count
// advances, and the third key stores 0 and opens the treasure hunt. Without a panel the
// key still counts.
void ApplyChestKeyLanding(GiftBoxScript2* panel);

}  // namespace game
