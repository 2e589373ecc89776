#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Every sprite name the scene builders have handed out in this run, so the window's
// picture catalogue can be checked against them.
void NoteNamedSprite(std::string_view name);
std::vector<std::string> NamedSprites();  // sorted, each once

}  // namespace game
