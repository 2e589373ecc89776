#pragma once

namespace game {

// The wardrobe slots. One number indexes the wardrobe holder, the category grids, every
// Points array and GameConstants::SelectedState / SceneSeq.
enum class myDress : int {
    LongDress = 0,
    Frock = 1,
    Suit = 2,
    Skirt = 3,
    Shurug = 4,
    Shoes = 5,
    Glove = 6,
    Bangel = 7,
    Bouqets = 8,
    Bag = 9,
    Dupata = 10,
    Bg = 11,
    Skin = 12,
    Blush = 13,
    Lips = 14,
    Hair = 15,
    Nacklace = 16,
    Earing = 17,
    Crown = 18,
    ShortFrock = 19,
    Eye = 20,
};

inline constexpr int kSlotCount = 21;

constexpr int Slot(myDress d) { return static_cast<int>(d); }
constexpr bool IsSlot(int n) { return n >= 0 && n < kSlotCount; }

}  // namespace game
