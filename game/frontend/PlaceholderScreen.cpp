/*
 * Registers Home under its string name, so a caller using the method table can return to the
 * "EventSelection" scene.
 */
#include "game/frontend/PlaceholderScreen.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"

namespace game {

void PlaceholderScreen::Home() { engine().scenes().LoadScene("EventSelection"); }

const engine::MethodTable& PlaceholderScreen::Methods() const {
    static const engine::MethodTableOf<PlaceholderScreen> table{{"Home", &PlaceholderScreen::Home}};
    return table;
}

}  // namespace game
