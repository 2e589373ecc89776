#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

class GameWindow;

// Names (or paths) in a comma-separated list, blanks around each trimmed, empty ones dropped.
std::vector<std::string> ParsePressList(std::string_view list);

// Steps the engine and draws until a click at the object's centre would reach it (it is
// active, nothing covers it, it has grown in), then clicks it there through the window's
// own mouse input. False, with a logged error, if that does not happen within `seconds`
// of game time, which lets a screenshot run go past a panel that a later launch no longer
// shows.
bool PressWhenReachable(engine::Engine& engine, GameWindow& window, const std::string& name, double seconds);

}  // namespace app
