#pragma once

namespace engine {
class GameObject;
class SceneBuilder;
}  // namespace engine

namespace game {

// The small effects each scene's objects carry, placed by name over what its builder made:
// one call at the end of each builder.
void PlaceHubEffects(engine::SceneBuilder& s, engine::GameObject* canvas);
void PlaceLoading2Effects(engine::SceneBuilder& s, engine::GameObject* canvas);
void PlaceContestEffects(engine::SceneBuilder& s);

}  // namespace game
