#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace platform::services {

// The simulated consent service's own form, drawn for a person at the window: while the
// service waits for the player's choice (the consent form or the privacy-options form) a
// panel with Accept and Reject lies over every scene, and survives scene loads.
class ConsentFormPanel final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> form;  // scene-set

    void Update() override;
    void Accept();
    void Reject();

    const engine::MethodTable& Methods() const override;
};

// For a window run: the service answers as inside the European area and waits for the
// person's choice on the panel above.
void ShowConsentFormsInWindow(engine::Engine& engine);

}  // namespace platform::services
