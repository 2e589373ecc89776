#include <utility>

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::Vec2;

class Grid : public UiFixture {
protected:
    // Three columns of 100 x 100 cells, 10 apart, in a 330-wide grid at the canvas centre.
    GameObject* grid = s.Grid(canvas, "Grid", {0, 0}, {330, 400}, {100, 100}, {10, 10}, 3);
    std::vector<GameObject*> cells;
    Grid() {
        for (const char* n : {"A", "B", "C", "D", "E"}) cells.push_back(NotingButton(grid, n, {0, 0}, {1, 1}));
    }
    Vec2 At(const char* name) { return grid->Find(name)->anchoredPosition(); }
};

TEST_F(Grid, PlacesChildrenBySiblingIndexFromTheUpperLeft) {
    e.Step();
    const std::pair<const char*, Vec2> expected[] = {
        {"A", {-115, 150}}, {"B", {-5, 150}}, {"C", {105, 150}}, {"D", {-115, 40}}, {"E", {-5, 40}}};
    for (auto& [name, at] : expected) EXPECT_EQ(At(name), at) << name;
    EXPECT_EQ(cells[0]->transform.sizeDelta, (Vec2{100, 100}));
}

TEST_F(Grid, ASiblingShuffleShowsAndTapsFollowIt) {
    e.Step();
    const Vec2 firstCell = ev().ScreenPositionOf(*cells[0]);
    cells[4]->SetSiblingIndex(0);  // E moves to the front
    cells[1]->SetActive(false);    // B leaves the grid

    Tap(firstCell);  // delivered in the next step, before any Update

    EXPECT_EQ(clicks, std::vector<std::string>{"E"});
    EXPECT_EQ(At("E"), (Vec2{-115, 150}));
    EXPECT_EQ(At("A"), (Vec2{-5, 150}));
    EXPECT_EQ(At("C"), (Vec2{105, 150}));
    EXPECT_EQ(At("D"), (Vec2{-115, 40}));
}

// A behaviour whose Start narrows the grid to one column, as a screen sets itself up; it is
// added from an Update, so its Start runs in the next step with the tree as it was.
struct OneColumnOnStart final : engine::Behaviour {
    void Start() override { gameObject()->GetComponent<engine::GridLayoutGroup>()->constraintCount = 1; }
};
struct AddsOneColumnOnStart final : engine::Behaviour {
    bool added = false;
    void Update() override {
        if (!std::exchange(added, true)) gameObject()->AddComponent<OneColumnOnStart>();
    }
};

// Taps in steady steps skip looking at every grid again; a Start call in the tap's own step
// still lays the grid out before the tap lands.
TEST_F(Grid, ATapLandsOnTheLayoutAStartCallMade) {
    e.Step();
    const Vec2 underA = ev().ScreenPositionOf(*cells[0]);
    const Vec2 underB = ev().ScreenPositionOf(*cells[1]);
    Tap(underB);
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
    grid->AddComponent<AddsOneColumnOnStart>();
    e.Step();  // the Update adds the behaviour; the grid settles in its LateUpdate
    Tap(underA + Vec2{0, -110});  // one row below A: B, once the grid has one column
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "B"}));
    EXPECT_EQ(At("B"), (Vec2{-115, 40}));
}

TEST_F(Grid, FlexibleColumnsFitTheWidthAndHeightCanFollowTheRows) {
    auto& layout = *grid->GetComponent<engine::GridLayoutGroup>();
    layout.constraint = engine::GridLayoutGroup::Constraint::Flexible;
    layout.fitHeightToContent = true;
    grid->transform.sizeDelta.x = 219;  // two cells and a gap fit, three do not
    layout.SetLayout();
    EXPECT_EQ(layout.columns(5), 2);
    EXPECT_FLOAT_EQ(grid->transform.sizeDelta.y, 3 * 100 + 2 * 10);
}

// A laid-out grid is laid out again in the next step when its settings or its own size
// change, with nothing else touched.
TEST_F(Grid, ChangedSettingsOrSizeShowInTheNextStep) {
    auto& layout = *grid->GetComponent<engine::GridLayoutGroup>();
    e.Step();
    layout.cellSize = {50, 50};
    e.Step();
    EXPECT_EQ(At("B"), (Vec2{-80, 175}));
    EXPECT_EQ(cells[1]->transform.sizeDelta, (Vec2{50, 50}));
    layout.constraint = engine::GridLayoutGroup::Constraint::Flexible;
    e.Step();
    grid->transform.sizeDelta.x = 100;  // room for one column only
    e.Step();
    EXPECT_EQ(At("B"), (Vec2{-25, 115}));
}

}  // namespace
}  // namespace uitest
