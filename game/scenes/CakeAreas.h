#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace game {

// The cream areas of a cake painted by areas: `count` cells tiling a cream of `size`
// (about its centre) in rows of nearly square cells, the lower rows one cell wider when
// the count does not divide. Rows run from the bottom, cells from the left.
struct CreamRow {
    float y;       // the row's centre
    float height;
    int cells;
};
std::vector<CreamRow> CreamRows(engine::Vec2 size, int count);
std::vector<engine::Rect> CreamCells(engine::Vec2 size, int count);

}  // namespace game
