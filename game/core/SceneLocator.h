#pragma once
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/core/Checker.h"

namespace game {

// The scene locator of the caller's own engine: the static one unless it belongs to another
// engine that is still alive (tests and the driver run several side by side).
inline Checker* LocatorFor(const engine::Component& caller) {
    Checker* c = Checker::instance.Get();
    if (c && &c->engine() == &caller.engine()) return c;
    return caller.engine().FindObjectOfType<Checker>();
}

}  // namespace game
