/*
 * Builds a full-screen privacy panel on its own canvas and wires its two buttons to the behaviour
 * that decides whether it is shown.
 */
#include "game/scenes/PrivacyPanelBuild.h"

#include "engine/SceneBuilder.h"
#include "game/core/PrivacyPanel_TQ.h"
#include "game/scenes/ContestBuild.h"

namespace game {

void BuildPrivacyPanel(engine::SceneBuilder& s) {
    engine::GameObject* canvas = s.Canvas("CanvasPrivacy", 40);
    engine::GameObject* holder = s.Object("PrivacyPanel_TQ", canvas);
    engine::GameObject* panel =
        s.Panel(holder, "PPPanel", {0, 0}, {1080, 1920}, SceneSprite("ui/privacy_panel", {1080, 1920}));
    panel->SetActive(false);  // it shows itself when it wakes, until accepted
    s.Text(panel, "PrivacyText", {0, 200}, {900, 400}, "Please read and accept our privacy policy");
    // The behaviour sits on the holder, which stays active; on the hidden panel it could not wake
    // to show it. It is made before the buttons because their presses go to it.
    auto& privacy = holder->AddComponent<PrivacyPanel_TQ>();
    privacy.PPPanel = panel;
    engine::GameObject* accept = s.Button(panel, "AcceptPolicyBtn", {0, -250}, {360, 120}, SceneSprite("ui/accept", {360, 120}));
    s.OnClick(accept, privacy, "AcceptOurPrivacyPolicy");
    engine::GameObject* visit = s.Button(panel, "VisitWebsiteBtn", {0, -420}, {360, 100}, SceneSprite("ui/visit", {360, 100}));
    s.OnClick(visit, privacy, "VisitWebsite");
}

}  // namespace game
