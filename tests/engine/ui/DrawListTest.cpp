/*
 * Checks the order in which sprites and UI images are collected for drawing, and the alpha they
 * carry. The scene is built so that hierarchy order and sorting order disagree, which shows which
 * of them wins.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"

namespace uitest {
namespace {

using Draw = UiFixture;

std::vector<std::string> Names(const engine::DrawList& list, bool sprites) {
    std::vector<std::string> out;
    if (sprites)
        for (auto& i : list.sprites) out.push_back(i.object->name);
    else
        for (auto& i : list.ui) out.push_back(i.object->name);
    return out;
}

TEST_F(Draw, SpritesBySortingOrderThenHierarchyAndUiByCanvasOrder) {
    auto* world = s.Object("World");
    // First in the hierarchy but drawn last, because of its order 5. BackA and BackB tie at 0 and
    // keep their hierarchy order.
    s.SpriteObject(world, "Front", {0, 0, 0}, "front", 5);
    s.SpriteObject(world, "BackA", {0, 0, 0}, "back", 0);
    s.SpriteObject(world, "BackB", {0, 0, 0}, "back", 0);
    auto* popup = s.Canvas("Popup", 3);
    // Puts this canvas after Popup in the hierarchy, yet Popup's order 3 still draws it last.
    canvas->SetAsLastSibling();
    s.Image(popup, "PopupImage", {0, 0}, {10, 10});
    auto* faded = s.Panel(canvas, "Faded", {0, 0}, {10, 10});
    faded->AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    s.Image(faded, "Inner", {0, 0}, {10, 10})->AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);

    engine::DrawList list;
    engine::CollectDrawList(e, list);

    EXPECT_EQ(Names(list, true), (std::vector<std::string>{"BackA", "BackB", "Front"}));
    EXPECT_EQ(Names(list, false), (std::vector<std::string>{"Faded", "Inner", "PopupImage"}));
    // Inner's own 0.5 times the 0.5 of the group around it.
    EXPECT_FLOAT_EQ(list.ui[1].alpha, 0.25f);
}

}  // namespace
}  // namespace uitest
