#pragma once
#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}

namespace app {

// What the driver's `look PATH` shows of one object: its transform (local and world),
// active flags, image colour and fill, sprite renderer, animator and particle state, the
// canvas order it draws in, and the game's time scale.
nlohmann::ordered_json LookJson(const engine::GameObject& object);

}  // namespace app
