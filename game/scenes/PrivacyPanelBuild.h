#pragma once
namespace engine {
class SceneBuilder;
}

namespace game {

// The game's own privacy panel on a canvas above everything, for the scene that asks for
// it first: "PPPanel" with "AcceptPolicyBtn" and "VisitWebsiteBtn".
void BuildPrivacyPanel(engine::SceneBuilder& s);

}  // namespace game
