#pragma once
#include <span>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class SceneBuilder;
class SceneManager;
}  // namespace engine

namespace game {

struct SceneEntry {
    std::string_view name;
    int buildIndex;
    void (*build)(engine::SceneBuilder&);
};

// Every scene of the game but the contest, which registers itself.
std::span<const SceneEntry> SceneTable();

// The whole game: the table, then the contest with its reward panel.
void RegisterAllScenes(engine::SceneManager& scenes);

inline constexpr std::string_view kSplashSceneName = "Splash";

void BuildSplashScene(engine::SceneBuilder& s);
void BuildLoadingScene(engine::SceneBuilder& s);
void BuildLoading2Scene(engine::SceneBuilder& s);
void BuildHubScene(engine::SceneBuilder& s);
// "MainSelection": the older selection screen with its top bar.
void BuildMainSelectionScene(engine::SceneBuilder& s);
// "BouquetDecoration": the bouquet decoration game.
void BuildBouquetScene(engine::SceneBuilder& s);
// "Cakedecoration": the cake decoration game, its cream painted on.
void BuildCakeScene(engine::SceneBuilder& s);
// A screen still to come, with its way back to the hub.
void BuildPlaceholderScene(engine::SceneBuilder& s);
// "Invitation card": the invitation card game; "BookSelection": its level selection.
void BuildInvitationScene(engine::SceneBuilder& s);
void BuildBookSelectionScene(engine::SceneBuilder& s);
// The older free-mode contests, built from the contest scene.
void BuildStarvaneScene(engine::SceneBuilder& s);
void BuildMultiStarvaneScene(engine::SceneBuilder& s);
void BuildPaintScene(engine::SceneBuilder& s);  // "Starvane Paint"
void BuildTitleMenuScene(engine::SceneBuilder& s);
void BuildMainSelectionOrlenScene(engine::SceneBuilder& s);
void BuildSelectionMultiEventsScene(engine::SceneBuilder& s);
void BuildSelectionFreeModeScene(engine::SceneBuilder& s);
// The title a player reads on a screen still to come (its scene name in plain words).
std::string ScreenTitle(std::string_view scene);
// The services' ad test screen: a button for each kind of advertisement.
void BuildTestAdsScene(engine::SceneBuilder& s);

// The match reward panel, switched off, on the canvas `parent` of the contest scene.
engine::GameObject* BuildRewardPanel(engine::SceneBuilder& s, engine::GameObject* parent);
// The reward panel on a canvas of its own, for a contest scene built without it.
void AddRewardPanel(engine::SceneBuilder& s);

}  // namespace game
