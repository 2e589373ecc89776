#include "game/scenes/MonetizationPanels.h"

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/resources/Resources.h"
#include "game/monetization/privacy/PrivacyPolicyPanel.h"
#include "game/scenes/ContestBuild.h"

namespace game {
namespace {

engine::GameObject* BuildPrivacyPolicyPanel(engine::Engine& e, engine::GameObject* parent) {
    engine::SceneBuilder s(e);
    // Above every scene's own canvases.
    engine::GameObject* root = s.Canvas("PrivacyPolicyPanel", 50);
    if (parent) root->SetParent(parent, false);
    engine::GameObject* panel = s.Panel(root, "PolicyPanel", {0, 0}, {1080, 1920}, SceneSprite("ui/privacy_panel", {1080, 1920}));
    s.Text(panel, "PolicyText", {0, 200}, {900, 400}, "We care about your privacy. Please read and accept our privacy policy.");
    auto& privacy = root->AddComponent<monetization::PrivacyPolicyPanel>();
    privacy.m_Canvas = panel;
    s.OnClick(s.Button(panel, "AcceptBtn", {0, -250}, {360, 120}, SceneSprite("ui/accept", {360, 120})), privacy, "Accept");
    s.OnClick(s.Button(panel, "PrivacyLinkBtn", {0, -420}, {360, 100}, SceneSprite("ui/visit", {360, 100})), privacy, "VisitLink");
    return root;
}

}  // namespace

void RegisterMonetizationPanels(engine::Resources& resources) {
    resources.RegisterTemplate("Monetization/PrivacyPolicyPanel",
                               engine::Template{"Monetization/PrivacyPolicyPanel", &BuildPrivacyPolicyPanel});
}

}  // namespace game
