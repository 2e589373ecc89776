/*
 * Computes a grid's column count and places the active children from it. SetLayout writes the
 * children's positions and sizes, then records the inputs it worked from; RefreshIfChanged
 * compares those with the current ones and lays out again only on a difference. Being enabled
 * registers the grid with the event system and lays it out at once, and LateUpdate repeats the
 * check.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
int ActiveChildren(const GameObject& go) {
    int n = 0;
    for (auto* c : go.children())
        if (c->activeSelf() && c->IsAlive()) ++n;
    return n;
}
// Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. No children need 0.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
}  // namespace

// The result is at least 1 in every mode, which lets SetLayout divide by it.
int GridLayoutGroup::columns(int n) const {
    switch (constraint) {
        case Constraint::FixedColumnCount: return std::max(1, constraintCount);
        case Constraint::FixedRowCount: return std::max(1, CeilDiv(n, std::max(1, constraintCount)));
        case Constraint::Flexible: break;
    }
    const float width = gameObject()->transform.sizeDelta.x - paddingLeft - paddingRight;
    const float step = cellSize.x + spacing.x;
    // The last column has no spacing after it, so one spacing is added to the width before
    // dividing: width 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns.
    return step > 0 ? std::max(1, int(std::floor((width + spacing.x) / step))) : 1;
}

Vec2 GridLayoutGroup::preferredSize() const {
    const int n = ActiveChildren(*gameObject());
    // Columns are capped at the child count, so 2 children in a 5-column grid measure 2 cells
    // wide; an empty grid still measures one cell wide.
    const int cols = std::min(columns(n), std::max(n, 1));
    const int rows = CeilDiv(n, columns(n));
    const float w = cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
    const float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    return {paddingLeft + paddingRight + w, paddingTop + paddingBottom + h};
}

void GridLayoutGroup::SetLayout() {
    GameObject* go = gameObject();
    const int n = ActiveChildren(*go);
    const int cols = columns(n);
    // Must come before size is read below, because the top edge is worked out from the new height.
    if (fitHeightToContent) go->transform.sizeDelta.y = preferredSize().y;
    const Vec2 size = go->transform.sizeDelta;
    const int usedCols = std::min(cols, std::max(n, 1));
    const int rows = CeilDiv(n, cols);
    const float usedW = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
    const float usedH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;

    // Positions are measured from the middle of the rect with y upwards, so the upper left corner
    // is at minus half the width and plus half the height.
    float left = -size.x * 0.5f + paddingLeft;
    float top = size.y * 0.5f - paddingTop;
    // Centring uses the width of the occupied columns; unequal paddings shift the block by half
    // their difference.
    if (childAlignment != Alignment::UpperLeft) left = -usedW * 0.5f + (paddingLeft - paddingRight) * 0.5f;
    if (childAlignment == Alignment::MiddleCenter) top = usedH * 0.5f + (paddingBottom - paddingTop) * 0.5f;

    int i = 0;
    for (auto* c : go->children()) {
        if (!c->activeSelf() || !c->IsAlive()) continue;
        const int col = i % cols, row = i / cols;
        c->transform.localPosition.x = left + col * (cellSize.x + spacing.x) + cellSize.x * 0.5f;
        c->transform.localPosition.y = top - row * (cellSize.y + spacing.y) - cellSize.y * 0.5f;
        c->transform.sizeDelta = cellSize;
        ++i;
    }
    // Recorded last: fitHeightToContent may have changed the height above, and an earlier record
    // would make the next check see a change.
    laidOutFrom_ = CurrentInputs();
    laidOut_ = true;
    go->engine().events().NoteLayoutApplied();
}

GridLayoutGroup::Inputs GridLayoutGroup::CurrentInputs() const {
    return {gameObject()->engine().treeVersion(), gameObject()->transform.sizeDelta, cellSize, spacing,
            {paddingLeft, paddingRight, paddingTop, paddingBottom}, constraint, constraintCount, childAlignment,
            fitHeightToContent};
}

void GridLayoutGroup::RefreshIfChanged() { RefreshIfChanged(gameObject()->engine().treeVersion()); }

void GridLayoutGroup::RefreshIfChanged(uint64_t treeVersion) {
    // The tree and the grid's own size change most often: looked at before the settings.
    const bool same = laidOut_ && treeVersion == laidOutFrom_.treeVersion &&
                      gameObject()->transform.sizeDelta == laidOutFrom_.size && CurrentInputs() == laidOutFrom_;
    if (!same) SetLayout();
}

void GridLayoutGroup::OnEnable() {
    engine().events().Register(*this);
    SetLayout();
}

void GridLayoutGroup::OnDisable() { engine().events().Unregister(*this); }

void GridLayoutGroup::LateUpdate() { RefreshIfChanged(); }

}  // namespace engine
