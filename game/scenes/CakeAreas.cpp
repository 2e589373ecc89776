/*
 * Splits a cream rectangle into cells: CreamRows chooses the rows, and CreamCells cuts each row
 * into equal widths.
 */
#include "game/scenes/CakeAreas.h"

#include <algorithm>
#include <cmath>

namespace game {

std::vector<CreamRow> CreamRows(engine::Vec2 size, int count) {
    std::vector<CreamRow> rows;
    if (count <= 0 || size.x <= 0 || size.y <= 0) return rows;
    // For 600 by 300 and 7 cells, sqrt(3.5) = 1.87 rounds to 2 rows, of 4 and 3 cells. Capping at
    // count leaves no row empty, so CreamCells never divides by zero.
    const int rowCount = std::clamp(int(std::lround(std::sqrt(double(count) * size.y / size.x))), 1, count);
    const int base = count / rowCount, wider = count % rowCount;
    const float h = size.y / float(rowCount);
    for (int j = 0; j < rowCount; ++j)
        rows.push_back({-size.y * 0.5f + h * (float(j) + 0.5f), h, base + (j < wider ? 1 : 0)});
    return rows;
}

std::vector<engine::Rect> CreamCells(engine::Vec2 size, int count) {
    std::vector<engine::Rect> cells;
    for (const CreamRow& row : CreamRows(size, count)) {
        const float w = size.x / float(row.cells);
        for (int i = 0; i < row.cells; ++i)
            cells.push_back({-size.x * 0.5f + w * float(i), row.y - row.height * 0.5f, w, row.height});
    }
    return cells;
}

}  // namespace game
