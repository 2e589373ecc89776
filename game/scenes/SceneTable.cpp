// Every scene name the game loads, with its build index.
#include "game/scenes/SceneTable.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneManager.h"
#include "engine/resources/Resources.h"
#include "game/scenes/HubEventLocks.h"
#include "game/scenes/ContestScene.h"
#include "game/scenes/MonetizationPanels.h"

namespace game {

namespace {
// Ties scene names to their build index and to the function that fills them, in one table fixed at
// compile time. RegisterAllScenes hands the rows to the scene manager, passing the builders on
// without calling them, and then lets the contest and the monetization panels register themselves.
// The indices are written out and not counted, and 3 is not among them, so a row's place in the
// array says nothing about its index.
constexpr std::array kScenes{
    SceneEntry{kSplashSceneName, 0, BuildSplashScene},
    SceneEntry{"EventSelection", 1, BuildHubScene},
    SceneEntry{"Loading", 2, BuildLoadingScene},
    SceneEntry{"Loading2", 4, BuildLoading2Scene},
    SceneEntry{"Starvane Paint", 5, BuildPaintScene},
    SceneEntry{"MainMenuOrlen", 6, BuildTitleMenuScene},
    SceneEntry{"MainSelectionOrlen", 7, BuildMainSelectionOrlenScene},
    SceneEntry{"SelectionMultiEvents", 8, BuildSelectionMultiEventsScene},
    SceneEntry{"SelectionFreeMode", 9, BuildSelectionFreeModeScene},
    SceneEntry{"BookSelection", 10, BuildBookSelectionScene},
    SceneEntry{"Invitation card", 11, BuildInvitationScene},
    SceneEntry{"BouquetDecoration", 12, BuildBouquetScene},
    SceneEntry{"Cakedecoration", 13, BuildCakeScene},
    SceneEntry{"MainSelection", 14, BuildMainSelectionScene},
    SceneEntry{"Starvane", 15, BuildStarvaneScene},
    SceneEntry{"Multi-Starvane", 16, BuildMultiStarvaneScene},
    SceneEntry{"TestAds", 17, BuildTestAdsScene},
};
}  // namespace

// The span looks into a constant array that lives as long as the program, so callers may keep it.
std::span<const SceneEntry> SceneTable() { return kScenes; }

void RegisterAllScenes(engine::SceneManager& scenes) {
    for (const SceneEntry& e : kScenes) scenes.Register(std::string(e.name), e.buildIndex, e.build);
    RegisterContestScene(scenes);
    RegisterMonetizationPanels(scenes.engine().resources());
}

}  // namespace game
