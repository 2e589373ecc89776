#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

// Places the active children of its object in a grid by sibling index, so reordering the
// siblings (a shuffle) moves them. Cells fill rows from the upper left of the object's
// rect; each child is sized to cellSize and centred in its cell. The layout is applied
// when enabled, after every LateUpdate and before input is delivered each step; call
// SetLayout() to apply it at once.
class GridLayoutGroup : public Behaviour {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    enum class Alignment { UpperLeft, UpperCenter, MiddleCenter };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    Alignment childAlignment = Alignment::UpperLeft;
    bool fitHeightToContent = false;  // grow the object's rect height to the rows it holds

    void SetLayout();
    int columns(int childCount) const;
    Vec2 preferredSize() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};

}  // namespace engine
