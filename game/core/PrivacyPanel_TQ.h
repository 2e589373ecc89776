#pragma once
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

// The game's own privacy panel, kept apart from the services' acceptance: shown on every
// wake until "PrivacyPolicy" is 1.
class PrivacyPanel_TQ : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> PPPanel;
    engine::Event OnAcceptPolicy;  // scene-bound

    void Awake() override { ShowPolicy(); }

    void ShowPolicy();
    void AcceptOurPrivacyPolicy();
    void VisitWebsite();

    const engine::MethodTable& Methods() const override;

private:
    void ShowPanel(bool on);
};

}  // namespace game
