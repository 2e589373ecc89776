/*
 * Builds a hub button that carries its own script, the pictures that script cycles through and a
 * particle system as a child. The button starts on the first picture, so it looks right before the
 * script first changes it, and a press calls the script's LoadBookSelection by name.
 */
#include "game/scenes/MiniPlayButton.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "game/minigames/selection/miniPlaybtn.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/SceneLabels.h"

namespace game {

namespace {
constexpr engine::Vec2 kSize{220, 220};
// Order matters: the first entry is also the button's starting picture, and the script receives
// them in this sequence.
constexpr const char* kIcons[] = {"hub/mini_invitation", "hub/mini_bouquet", "hub/mini_cake"};
}  // namespace

engine::GameObject* PlaceMiniPlayButton(engine::SceneBuilder& s, engine::GameObject* canvas, engine::Vec2 position) {
    engine::GameObject* button = s.Button(canvas, "miniPlaybtn", position, kSize, SceneSprite(kIcons[0], kSize));
    auto& mini = button->AddComponent<miniPlaybtn>();
    for (const char* icon : kIcons) mini.icons.push_back(SceneSprite(icon, kSize));
    mini.emptyicon = SceneSprite("hub/mini_empty", kSize);
    mini.iconparticle = &s.Object("iconparticle", button)->AddComponent<engine::ParticleSystem>();
    Label(s, button, "Mini Games", 34, {0, -90});
    s.OnClick(button, mini, "LoadBookSelection");
    return button;
}

}  // namespace game
