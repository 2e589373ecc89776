/*
 * Registers two full-screen panels, the privacy policy and the no-internet notice, as templates
 * that can be asked for by path. Registration stores only a builder function under each path; the
 * objects are made when a template is used. Each builder opens its own canvas, hangs it under the
 * parent if one is given, and wires its buttons by method name to a script on the canvas root.
 */
#include "game/scenes/MonetizationPanels.h"

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/resources/Resources.h"
#include "game/monetization/MonetizationConfigurationsPath.h"
#include "game/monetization/config/ConfigurationLoader.h"
#include "game/monetization/internet/InternetPanelObject.h"
#include "game/monetization/privacy/PrivacyPolicyPanel.h"
#include "game/scenes/ContestBuild.h"

namespace game {
namespace {

engine::GameObject* BuildPrivacyPolicyPanel(engine::Engine& e, engine::GameObject* parent) {
    engine::SceneBuilder s(e);
    // Above every scene's own canvases.
    engine::GameObject* root = s.Canvas("PrivacyPolicyPanel", 50);
    // Without a parent the canvas stays where the builder made it.
    if (parent) root->SetParent(parent, false);
    engine::GameObject* panel = s.Panel(root, "PolicyPanel", {0, 0}, {1080, 1920}, SceneSprite("ui/privacy_panel", {1080, 1920}));
    s.Text(panel, "PolicyText", {0, 200}, {900, 400}, "We care about your privacy. Please read and accept our privacy policy.");
    auto& privacy = root->AddComponent<monetization::PrivacyPolicyPanel>();
    // The script sits on the root and holds the panel below it, so the panel can be switched off
    // while the script's own object stays active.
    privacy.m_Canvas = panel;
    s.OnClick(s.Button(panel, "AcceptBtn", {0, -250}, {360, 120}, SceneSprite("ui/accept", {360, 120})), privacy, "Accept");
    s.OnClick(s.Button(panel, "PrivacyLinkBtn", {0, -420}, {360, 100}, SceneSprite("ui/visit", {360, 100})), privacy, "VisitLink");
    return root;
}

engine::GameObject* LabelledButton(engine::SceneBuilder& s, engine::GameObject* parent, std::string name, engine::Vec2 at,
                                   const char* sprite, std::string label) {
    // `name` is copied here, not moved, because the next line still needs it: "RetryBtn" gets a
    // child called "RetryBtnLabel". `label` has no later use and can be moved.
    engine::GameObject* button = s.Button(parent, name, at, {420, 120}, SceneSprite(sprite, {420, 120}));
    s.Text(button, name + "Label", {0, 0}, {400, 100}, std::move(label), 44);
    return button;
}

// Over every scene and the services' other panels; the settings asset says what it pauses.
engine::GameObject* BuildInternetPanel(engine::Engine& e, engine::GameObject* parent) {
    engine::SceneBuilder s(e);
    // Order 60 against the privacy panel's 50 puts this notice on top when both are open.
    engine::GameObject* root = s.Canvas("InternetPanel", 60);
    if (parent) root->SetParent(parent, false);
    engine::GameObject* panel = s.Panel(root, "NoInternetPanel", {0, 0}, {1080, 1920}, SceneSprite("ui/no_internet_panel", {1080, 1920}));
    s.Text(panel, "NoInternetTitle", {0, 380}, {900, 120}, "No Internet Connection!", 60);
    s.Text(panel, "NoInternetText", {0, 200}, {900, 200}, "Please check your connection and try again.");
    auto& object = root->AddComponent<monetization::InternetPanelObject>();
    // Loaded each time the panel is built, so the script has its settings before either button can
    // be pressed.
    object.configuration =
        monetization::LoadConfiguration<monetization::InternetPanelConfiguration>(monetization::MonetizationConfigurationsPath::Internet);
    s.OnClick(LabelledButton(s, panel, "RetryBtn", {0, -150}, "ui/retry", "Retry"), object, "PanelRetryButton");
    s.OnClick(LabelledButton(s, panel, "WifiBtn", {0, -320}, "ui/wifi", "Wi-Fi Settings"), object, "ShowToast");
    return root;
}

}  // namespace

void RegisterMonetizationPanels(engine::Resources& resources) {
    // The path appears twice, as the lookup key and as the template's own name; keep the two the
    // same.
    resources.RegisterTemplate("Monetization/PrivacyPolicyPanel",
                               engine::Template{"Monetization/PrivacyPolicyPanel", &BuildPrivacyPolicyPanel});
    resources.RegisterTemplate("Monetization/InternetPanel", engine::Template{"Monetization/InternetPanel", &BuildInternetPanel});
}

}  // namespace game
