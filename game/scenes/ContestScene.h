#pragma once
#include <string_view>

namespace engine {
class SceneBuilder;
class SceneManager;
}  // namespace engine

namespace game {

inline constexpr std::string_view kContestSceneName = "Multi-Starvane Events";

// The contest scene's data: the bride and her layers, both item canvases with their
// category bars and grids, the score bar, the coin-unlock panel, the controllers.
void BuildContestScene(engine::SceneBuilder& s);

// All a runner needs to be able to load the contest by name.
void RegisterContestScene(engine::SceneManager& scenes);

}  // namespace game
