/*
 * Opens the back panel when Escape is released, provided finish is set.
 */
#include "game/core/ContestBackKey.h"

#include "engine/ui/Input.h"
#include "game/core/MatchFinish.h"

namespace game {

void ContestBackKey::Update() {
    if (finish && engine::Input::GetKeyUp(engine::KeyCode::Escape)) finish->ShowBackPanel();
}

}  // namespace game
