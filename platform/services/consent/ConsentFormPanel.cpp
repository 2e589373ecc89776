/*
 * Builds a consent panel for a window run and keeps it in step with the simulated consent service.
 * Each Update polls whether a form waits and shows or hides the panel to match; the buttons pass
 * the player's choice to the service. The panel keeps no consent state itself, so it closes
 * because the service stops waiting.
 */
#include "platform/services/consent/ConsentFormPanel.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/SceneBuilder.h"
#include "platform/services/OutsideServices.h"

namespace platform::services {

void ConsentFormPanel::Update() {
    auto* panel = form.Get();
    if (!panel) return;
    const bool waiting = OutsideServices::Ump().formWaiting();
    // Switches only on a change, so SetActive is not called every frame.
    if (panel->activeSelf() != waiting) panel->SetActive(waiting);
}

// Choose ignores the press when no form is waiting, so a late second click has no effect.
void ConsentFormPanel::Accept() { OutsideServices::Ump().Choose({UmpSim::Choice::Kind::Accept, {}}); }
void ConsentFormPanel::Reject() { OutsideServices::Ump().Choose({UmpSim::Choice::Kind::Reject, {}}); }

const engine::MethodTable& ConsentFormPanel::Methods() const {
    // OnClick below binds the buttons by these names, so a renamed entry must be changed there
    // too.
    static const engine::MethodTableOf<ConsentFormPanel> table{
        {"Accept", &ConsentFormPanel::Accept},
        {"Reject", &ConsentFormPanel::Reject},
    };
    return table;
}

void ShowConsentFormsInWindow(engine::Engine& engine) {
    auto& ump = OutsideServices::Ump();
    ump.SetRegion(UmpSim::Region::Eea);
    // With any other standing choice the service would answer the form as soon as it was shown,
    // and the panel would have nothing to wait for.
    ump.SetChoice({UmpSim::Choice::Kind::Wait, {}});

    engine::SceneBuilder s(engine);
    engine::GameObject* root = s.Canvas("ConsentService", 70);  // above the game's panels
    engine.DontDestroyOnLoad(root);
    engine::GameObject* panel = s.Panel(root, "ConsentForm", {0, 0}, {1080, 1920}, engine::Sprite{"consent/form_panel", {1080, 1920}});
    s.Text(panel, "ConsentTitle", {0, 420}, {900, 120}, "Your privacy choices", 60);
    s.Text(panel, "ConsentText", {0, 200}, {900, 260},
           "We and our partners use data to personalise ads and measure them. You can change this later in Settings.");
    // Sits on the root and not on the panel it hides, so Update keeps running while the panel is
    // inactive.
    auto& behaviour = root->AddComponent<ConsentFormPanel>();
    behaviour.form = panel;
    engine::GameObject* accept = s.Button(panel, "ConsentAcceptBtn", {0, -150}, {420, 120}, engine::Sprite{"consent/accept", {420, 120}});
    s.Text(accept, "ConsentAcceptLabel", {0, 0}, {400, 100}, "Accept", 44);
    s.OnClick(accept, behaviour, "Accept");
    engine::GameObject* reject = s.Button(panel, "ConsentRejectBtn", {0, -320}, {420, 120}, engine::Sprite{"consent/reject", {420, 120}});
    s.Text(reject, "ConsentRejectLabel", {0, 0}, {400, 100}, "Reject", 44);
    s.OnClick(reject, behaviour, "Reject");
    // Starts hidden; Update raises it when a form begins to wait.
    panel->SetActive(false);
}

}  // namespace platform::services
