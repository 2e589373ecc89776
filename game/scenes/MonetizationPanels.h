#pragma once
namespace engine {
class Resources;
}

namespace game {

// The services' panel templates, created by the start-up from their resource paths:
// "Monetization/PrivacyPolicyPanel", "Monetization/InternetPanel".
void RegisterMonetizationPanels(engine::Resources& resources);

}  // namespace game
