#pragma once
#include <span>
#include <string_view>

#include "engine/GameObject.h"
#include "game/core/myDress.h"

namespace game {

class DressUp;

// One wardrobe category of the contest scene as data: the grids, the bride's layer and the
// category buttons are all built from this table.
struct ContestCategory {
    myDress slot;
    std::string_view name;   // the grid's name and the prefix of its object names
    bool makeUp;             // on the make-up side (else dress-up)
    std::string_view tiers;  // one letter per item: C "Common", H "Hot", P "Primium"
    std::string_view locks;  // 'L' where a coin lock covers the item, 'V' a video lock
    bool layerShown;         // the layer shows a default picture before anything is worn
};

std::span<const ContestCategory> ContestCategories();
const ContestCategory& ContestCategoryOf(int slot);

// The tier tag of a table letter.
std::string_view TierTagOf(char letter);

// The item family that serves a slot, added to the layer object.
DressUp& AddFamily(myDress slot, engine::GameObject& layer);

}  // namespace game
