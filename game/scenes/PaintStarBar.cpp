// "Starvane Paint"'s star canvas: six stars to press into the bar at the top, and a bonus
// star that crosses the sky now and then.
#include <string>

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/tween/TweenPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frontend/EffectSlides.h"
#include "game/frontend/FrontSwitches.h"
#include "game/frontend/StarBar.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/PaintBuild.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kStarSize{96, 96};
constexpr Vec2 kBarStarSize{64, 64};
// Where the pressable stars wait: either side of the boy, clear of the palette below.
constexpr Vec2 kStarPlaces[] = {{-430, 470}, {430, 470}, {-430, 300}, {430, 300}, {-430, 130}, {430, 130}};
constexpr float kBonusY = 640;

GameObject* StarImage(engine::SceneBuilder& s, GameObject* parent, std::string name, Vec2 at, Vec2 size) {
    GameObject* go = s.Image(parent, std::move(name), at, size, SceneSprite("ui/star_full", size));
    go->GetComponent<engine::Image>()->raycastTarget = false;
    return go;
}

// The flying copy: a star with a trail of sparkles, gone once it has landed.
GameObject* BuildFlyingStar(engine::Engine& e, GameObject* parent) {
    engine::SceneBuilder s(e);
    GameObject* star = StarImage(s, parent, "FlyingStar", {0, 0}, kStarSize);
    auto& sparkles = s.Object("FlyingStarSparkles", star)->AddComponent<engine::ParticleSystem>();
    sparkles.duration = 0.9f;  // the copy's stop ends them sooner, as it lands
    sparkles.startColor = {1, 0.85f, 0.3f, 1};
    star->AddComponent<destroySelf>().time = 1;
    return star;
}

struct Bar {
    GameObject* button;
    std::vector<engine::Ref<GameObject>> lit;
};

Bar BuildBar(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* holder = s.Object("StarBarHolder", canvas, {190, 860, 0});
    holder->AddComponent<ScrollerMove>().Pos = {0, 0, 0};
    // It waits above the screen and slides down half a second after the scene opens.
    GameObject* bar = s.Button(holder, "star_bar", {0, 260}, {560, 96}, SceneSprite("ui/score_bar", {560, 96}));
    Bar out{bar, {}};
    // Empty slots under the lit stars, so the bar shows how many are still to come.
    for (int i = 0; i < 6; ++i) {
        GameObject* slot = s.Image(bar, "BarSlot" + std::to_string(i + 1), {-225.0f + 90.0f * float(i), 0}, kBarStarSize,
                                   SceneSprite("ui/star_empty", kBarStarSize));
        slot->GetComponent<engine::Image>()->raycastTarget = false;
    }
    for (int i = 0; i < 6; ++i) {
        GameObject* lit = StarImage(s, bar, "BarStar" + std::to_string(i + 1), {-225.0f + 90.0f * float(i), 0}, kBarStarSize);
        lit->SetLocalScale({0, 0, 0});
        out.lit.emplace_back(lit);
    }
    return out;
}

void WireStar(star_gotopos& press, const Bar& bar, GameObject* from, const engine::Template& copy) {
    press.posx = bar.button;
    press.pos = from;
    press.stars = bar.lit;
    press.flyingStar = copy;
}

void BuildSounds(engine::SceneBuilder& s, GameObject* canvas) {
    s.Object("star_press", canvas)->AddComponent<engine::AudioSource>(engine::AudioClip{"star_press", 0.4f});
    s.Object("star_submit", canvas)->AddComponent<engine::AudioSource>(engine::AudioClip{"star_submit", 1.2f});
}

GameObject* BuildBonusStar(engine::SceneBuilder& s, GameObject* canvas, const Bar& bar, const engine::Template& copy) {
    GameObject* bonus = s.Button(canvas, "BonusStar", {-1624, kBonusY}, kStarSize, SceneSprite("ui/star_full", kStarSize));
    bonus->tag = "flying_star";
    bonus->SetLocalScale({1.4f, 1.4f, 0});
    auto& trail = s.Object("BonusSparkles", bonus)->AddComponent<engine::ParticleSystem>();
    trail.duration = 7;
    trail.startColor = {1, 0.95f, 0.5f, 1};
    bonus->AddComponent<flying_star>().paths = {"star_path1"};
    auto& press = bonus->AddComponent<star_gotopos>();
    WireStar(press, bar, s.Object("BonusStarPos", canvas), copy);
    s.OnClick(bonus, press, "flyingstar_press");
    // The flight: in from the left, over the boy's head, out to the right (screen pixels).
    auto& path = s.Object("star_path1", canvas)->AddComponent<engine::TweenPath>();
    path.pathName = "star_path1";
    path.nodes = {{-120, 1560, 0}, {300, 1700, 0}, {780, 1560, 0}, {1220, 1700, 0}};
    return bonus;
}
}  // namespace

void BuildStarCanvas(engine::SceneBuilder& s) {
    const engine::Template copy{"FlyingStar", &BuildFlyingStar};
    GameObject* canvas = s.Canvas("StarCanvas", 10);
    BuildSounds(s, canvas);
    Bar bar = BuildBar(s, canvas);
    star_gotopos* first = nullptr;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        GameObject* star = s.Button(canvas, name, kStarPlaces[i], kStarSize, SceneSprite("ui/star_full", kStarSize));
        star->tag = "stars";
        auto& press = star->AddComponent<star_gotopos>();
        WireStar(press, bar, s.Object(name + "Pos", canvas), copy);
        s.OnClick(star, press, "star_press");
        if (!first) first = &press;
    }
    GameObject* bonus = BuildBonusStar(s, canvas, bar, copy);
    s.OnClick(bar.button, *first, "counterzero");
    s.OnClick(bar.button, *bonus->GetComponent<flying_star>(), "stop");
}

}  // namespace game
