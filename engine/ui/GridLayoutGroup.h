#pragma once
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

// Places the active children of its object in a grid by sibling index, so reordering the
// siblings (a shuffle) moves them. Cells fill rows from the upper left of the object's
// rect; each child is sized to cellSize and centred in its cell. The layout is applied
// when enabled, and after LateUpdate in any step where the tree, the grid's own size or its
// settings changed; before input is delivered too, when the tree changed or Start calls ran
// since (a size or setting changed between steps alone shows from that step's LateUpdate).
// Call SetLayout() to apply it at once.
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
    // The layout again if anything it depends on changed since it was last applied.
    void RefreshIfChanged();
    int columns(int childCount) const;
    Vec2 preferredSize() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend class EventSystem;
    // What the last layout was made from.
    struct Inputs {
        uint64_t treeVersion;
        Vec2 size, cellSize, spacing;
        float padding[4];
        Constraint constraint;
        int constraintCount;
        Alignment childAlignment;
        bool fitHeightToContent;
        bool operator==(const Inputs&) const = default;
    };
    Inputs CurrentInputs() const;
    // For the event system's pass before input, which reads the tree version once for all.
    void RefreshIfChanged(uint64_t treeVersion);
    bool laidOut_ = false;
    Inputs laidOutFrom_{};
    size_t registrySlot_ = 0;  // place in the event system's list
};

}  // namespace engine
