#include "game/core/ANROperation.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/JavaBridge.h"

namespace game {

void ANROperation::Awake() { engine().DontDestroyOnLoad(gameObject()); }

void ANROperation::Start() {
    try {
        platform::JavaBridge::CallStatic("ANRSucker", "create");
        platform::JavaBridge::CallStatic("ANRSucker", "start");
    } catch (const platform::JavaException& e) {
        engine::Log::Error("The watchdog could not be started: {}", e.what());
    }
}

}  // namespace game
