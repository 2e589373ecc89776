#pragma once

namespace engine {
class GameObject;
class SceneBuilder;
}  // namespace engine

namespace game {

// Parts of "Starvane Paint" built beside its painting corner.
void BuildStarCanvas(engine::SceneBuilder& s);
// The help button and its panel on the UI canvas, which the main camera draws.
void BuildHelpPanel(engine::SceneBuilder& s, engine::GameObject* canvas);

}  // namespace game
