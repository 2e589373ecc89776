/*
 * Forwards to the event system of the current engine, so results follow whichever engine is
 * current.
 */
#include "engine/ui/Screen.h"

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine {

int Screen::width() { return Engine::Current().events().screen().width; }
int Screen::height() { return Engine::Current().events().screen().height; }
void Screen::SetSize(int width, int height) { Engine::Current().events().SetScreenSize(width, height); }

}  // namespace engine
