#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "platform/services/firebase/FirebaseApi.h"

namespace game {

// Starts Firebase analytics straight from the game, beside the services' own start.
class firebasecall : public engine::Behaviour {
public:
    // The first one woken while none is held.
    static inline engine::Ref<firebasecall> Instance;
    platform::services::DependencyStatus dependencyStatus = platform::services::DependencyStatus::UnavailableOther;
    bool firebaseInitialized = false;

    void Awake() override {
        if (!Instance) Instance = this;
    }

    void OnFireBase();
    void InitializeFirebase();
    void Event(const std::string& name);

    const engine::MethodTable& Methods() const override;
};

}  // namespace game
