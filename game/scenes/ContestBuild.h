#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneBuilder.h"
#include "engine/anim/Animator.h"
#include "game/core/myDress.h"

namespace game {

class Checker;
class DestroyableRewardedAdCaller_TQ;
class DressUpManager;
class GameManager;
class UIControler;

// What the parts of the contest scene's builder share while it runs.
struct ContestBuild {
    engine::SceneBuilder& s;
    GameManager& gameManager;
    UIControler& screen;
    DressUpManager& wardrobe;
    Checker& checker;
    // The wardrobe's video locks as they are built, by side (true: make-up), for their panels.
    std::vector<std::pair<DestroyableRewardedAdCaller_TQ*, bool>> videoLocks = {};
};

void BuildBride(ContestBuild& b);
void BuildItemSides(ContestBuild& b);
// The clock, the match's buttons and panels, the advertising policy and the reporter.
void BuildMatch(ContestBuild& b, engine::GameObject* controllers);
// The opponent's avatar, flag, name and search steps on the versus panel's player panels,
// and the results' waiting-panel spinner and tick.
void BuildSearchFaces(ContestBuild& b);
// A description panel's cue, `at` seconds into each showing, for its leave button to show.
void AddLeaveCue(engine::GameObject& panel, float at);
// The event's description, the back panel, the bride's entrance and the draggable props.
void BuildContestExtras(ContestBuild& b);
// The contest scene's objects; `variant` then adds or changes what its scene differs in
// (the free-mode contests).
void BuildContestSceneParts(engine::SceneBuilder& s, const std::function<void(ContestBuild&)>& variant);

// Where a layer of a bride's figure sits and how large its pictures are; the opponent's
// figure is laid out as the player's.
struct LayerPlace {
    engine::Vec2 position;
    engine::Vec2 size;
};
LayerPlace BrideLayerPlace(myDress slot);

// A sprite of the scene's catalogue with its native size.
engine::Sprite SceneSprite(std::string name, engine::Vec2 nativeSize);

// A two-state animator: `in` is the state entered on enable, `out` the one played away.
engine::Animator& AddInOutAnimator(engine::GameObject& go, std::string in, std::string out, float inScale = 0.9f,
                                   float outScale = 0, float length = 0.3f);

}  // namespace game
