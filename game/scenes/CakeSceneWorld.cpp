// The cake scene's world: cakes, creams painted by areas or on a surface, flowers, top
// items, the tray.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteMask.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/minigames/cake/MaskDetect_MN.h"
#include "game/minigames/cake/activatingMask.h"
#include "game/minigames/cake/cakeDecorationScript.h"
#include "game/scenes/CakeAreas.h"
#include "game/scenes/CakeSceneBuild.h"
#include "game/scenes/ContestBuild.h"

namespace game {

namespace {
using engine::GameObject;
using namespace cakescene;

// A sprite a pixel per world unit.
GameObject* WorldSprite(engine::SceneBuilder& s, GameObject* parent, std::string name, engine::Vec3 at,
                        const std::string& sprite, engine::Vec2 size, int order) {
    GameObject* go = s.SpriteObject(parent, std::move(name), at, SceneSprite(sprite, size), order);
    // Sizes given in pixels thus equal world units, which the positions and colliders here count
    // on.
    go->GetComponent<engine::SpriteRenderer>()->pixelsPerUnit = 1;
    return go;
}

std::string Numbered(const char* stem, int i) { return std::string(stem) + "_" + std::to_string(i); }

// A cell of cream: its mask (off until painted) and a circle inside it.
void BuildArea(engine::SceneBuilder& s, GameObject* cream, int index, const engine::Rect& cell) {
    // CreamCells lays its cells about the origin, so a cell's centre can be used directly as a
    // position under the cream.
    const engine::Vec2 c = cell.center();
    GameObject* area = s.Object(Numbered("CreamArea", index), cream, {c.x, c.y, 0});
    area->tag = "mask";
    // A little inside the cell, so neighbours do not touch.
    area->AddComponent<engine::CircleCollider2D>(0.48f * std::min(cell.width, cell.height));
    // The mask has the full cell size, unlike the smaller circle, so the cream shows without gaps
    // between cells once all masks are on.
    auto& mask = area->AddComponent<engine::SpriteMask>();
    mask.sprite = {"cake/cream_area", cell.size()};
    mask.pixelsPerUnit = 1;
    // The cream is visible only inside masks, so while this one is off its cell looks bare.
    mask.SetEnabled(false);
    area->AddComponent<activatingMask>();
}

// The function runs whenever a copy is wanted, possibly long after the scene is built, so it makes
// its own SceneBuilder from the engine and captures nothing. The blob is one unit wide, so a
// copy's scale is its size in world units.
engine::Template CreamMaskTemplate() {
    return {"cake/CreamMask", [](engine::Engine& e, GameObject* parent) {
                engine::SceneBuilder s(e);
                GameObject* copy = s.Object("CreamMask", parent);
                auto& mask = copy->AddComponent<engine::SpriteMask>();
                mask.sprite = {"cake/cream_blob", {1, 1}};
                mask.pixelsPerUnit = 1;
                return copy;
            }};
}

void BuildSurface(engine::SceneBuilder& s, GameObject* cake, GameObject* cream, cakeDecorationScript& game) {
    const engine::Vec2 half = kCreamSize * 0.5f;
    // Placed exactly over the cream but parented to the cake: the cream starts inactive, and a
    // collider under it would be inactive too.
    GameObject* surface = s.Object("PaintSurface", cake, kCreamAt);
    surface->AddComponent<engine::PolygonCollider2D>(
        std::vector<engine::Vec2>{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
    surface->AddComponent<engine::AudioSource>(engine::AudioClip{"cream_squeeze", 0.8f});
    auto& paint = surface->AddComponent<MaskDetect_MN>();
    paint.prefa = CreamMaskTemplate();
    // The copies go under the cream, so they are hidden and moved along with it.
    paint.ParentObj = s.Object("MaskCopies", cream);
    paint.creem = cream;
    paint.hand = game.Indicater;
    paint.Next_btn = game.NextButton;
}

void BuildCake(engine::SceneBuilder& s, GameObject* main, int c, cakeDecorationScript& game) {
    // Under MainCake at x 540 this is world x -560. Half the cake's width is 320, so its right
    // edge is at -240, off the left side of the screen.
    GameObject* cake = WorldSprite(s, main, Numbered("Cake", c), kCakeWaitsAt, Numbered("cake/sponge", c), kCakeSize, 1);
    cake->SetActive(false);
    GameObject* cream = WorldSprite(s, cake, Numbered("Cream", c), kCreamAt, "cake/cream_0", kCreamSize, 2);
    cream->GetComponent<engine::SpriteRenderer>()->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    cream->SetActive(false);
    // The last cake is painted freely on one surface; the others get separate areas.
    if (c == kSurfaceCake) {
        BuildSurface(s, cake, cream, game);
    } else {
        // The number of areas comes from the controller's own AreasNeeded, so the areas built and
        // the areas it asks for cannot drift apart.
        const std::vector<engine::Rect> cells = CreamCells(kCreamSize, cakeDecorationScript::AreasNeeded(c));
        for (size_t i = 0; i < cells.size(); ++i) BuildArea(s, cream, int(i), cells[i]);
    }
    // Picture 0 only fills the layer for now. The sorting orders stack the cake at 1, cream at 2,
    // flowers at 3 and the top item at 4.
    GameObject* flower = WorldSprite(s, cake, Numbered("CakeFlower", c), {0, -90, 0}, "cake/flower_0", {560, 150}, 3);
    flower->SetActive(false);
    GameObject* top = WorldSprite(s, cake, Numbered("TopItem", c), {0, 300, 0}, "cake/topper_0", {220, 200}, 4);
    top->SetActive(false);
    // The four lists are parallel: index c in each of them belongs to cake c.
    game.cakes.push_back(cake);
    game.Creams.push_back(cream);
    game.flowers.push_back(flower);
    game.topItem.push_back(top);
}
}  // namespace

GameObject* BuildCakeWorld(engine::SceneBuilder& s, cakeDecorationScript& game) {
    // Half the 1920 height is 960, so with the camera at (540, 960) the view runs from 0 to 1920
    // upwards and world points match screen pixels.
    GameObject* camera = s.Camera("Main Camera", 960, {540, 960, -10});
    camera->GetComponent<engine::Camera>()->backgroundColor = {0.99f, 0.93f, 0.95f, 1};
    WorldSprite(s, nullptr, "CakeBackground", {540, 960, 0}, "cake/background", {1080, 1920}, -10);
    GameObject* main = s.Object("MainCake", nullptr, kMainCakeAt);
    // Peaks at 1.08 after half a second and ends where it began, so the loop is smooth. It is
    // switched off below until needed.
    auto& pulse = main->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = "Completed",
         .length = 1,
         .tracks = {engine::AnimationTrack::LocalScale("", {{0, {1, 1, 1}}, {0.5f, {1.08f, 1.08f, 1}}, {1, {1, 1, 1}}})},
         .loop = true}});
    pulse.SetEnabled(false);
    game.MainCake = main;
    // Order -1 puts the tray behind the cakes but in front of the backdrop at -10.
    game.Tray = WorldSprite(s, main, "Tray", {0, 0, 0}, "cake/tray_0", {820, 150}, -1);
    game.Tray->SetActive(false);
    // Counting up from 0 matters, since BuildCake appends to the controller's lists.
    for (int c = 0; c < kCakes; ++c) BuildCake(s, main, c, game);
    GameObject* effect = s.Object("topitemEffect", main);
    game.topitemEffect = &effect->AddComponent<engine::ParticleSystem>();
    return camera;
}

}  // namespace game
