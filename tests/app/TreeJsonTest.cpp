/*
 * Checks the JSON written for a tree of UI objects: an image filled to less than one carries a
 * "fill" entry, while a full image has none, so readers must take a missing entry as full.
 */
#include <gtest/gtest.h>

#include "app/TreeJson.h"
#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/ui/Image.h"

namespace apptest {
namespace {

TEST(TreeJson, AnImageFilledBelowOneShowsItsFill) {
    engine::Engine e;
    engine::SceneBuilder s(e);
    engine::GameObject* canvas = s.Canvas("Canvas");
    auto* bar = s.Image(canvas, "fillBar", {0, 0}, {400, 40})->GetComponent<engine::Image>();
    s.Image(canvas, "Full", {0, 100}, {400, 40});
    bar->SetFillAmount(0.5f);
    const auto tree = app::TreeJson(*canvas);
    // Exact comparison works because 0.5 has an exact binary form.
    EXPECT_EQ(tree["children"][0]["fill"], 0.5);
    EXPECT_FALSE(tree["children"][1].contains("fill"));
}

}  // namespace
}  // namespace apptest
