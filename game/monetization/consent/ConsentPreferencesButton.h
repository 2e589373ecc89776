#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game::monetization {

// The privacy-options button: shown only where the consent service says the player must
// be able to reopen the choices; one form at a time however fast it is pressed.
class ConsentPreferencesButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> buttonParent;  // scene-set
    bool isLoading = false;

    void Start() override;
    void OpenSettings();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game::monetization
