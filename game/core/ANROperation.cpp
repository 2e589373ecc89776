/*
 * Keeps one object alive across scene loads and starts the Java watchdog from it. Awake settles
 * which copy survives, and Start relies on that answer through duplicate_.
 */
#include "game/core/ANROperation.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/JavaBridge.h"

namespace game {

void ANROperation::Awake() {
    // A survivor that belongs to another engine does not count, so each engine can keep its own.
    if (ANROperation* kept = kept_.Get(); kept && kept != this && &kept->engine() == &engine()) {
        duplicate_ = true;
        engine().Destroy(gameObject());
        return;
    }
    kept_ = this;
    engine().DontDestroyOnLoad(gameObject());
}

void ANROperation::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the real survivor.
    if (kept_ == this) kept_.Reset();
}

void ANROperation::Start() {
    if (duplicate_) return;
    try {
        platform::JavaBridge::CallStatic("ANRSucker", "create");
        platform::JavaBridge::CallStatic("ANRSucker", "start");
    } catch (const platform::JavaException& e) {
        engine::Log::Error("The watchdog could not be started: {}", e.what());
    }
}

}  // namespace game
