#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/tween/Ease.h"
#include "game/core/ContestCoinFly.h"
#include "game/frontend/KeyFlights.h"

namespace game {

class GameManager;

// The contest's flights of score labels, points, the total and keys, on top of the key
// flights it shares with the reward panel's generator.
class KeysGenerator2 : public KeyFlights {
public:
    engine::Ref<GameManager> gamecontroler;
    engine::Ref<engine::GameObject> TempMove;  // not read
    engine::Ref<engine::GameObject> Score;     // the label that carries the item's points
    engine::Template TotalPoints;
    float speedScore = 5;
    float Scale = 0.3f;
    float ScoreJumpPower = 0;  // world units
    engine::Ease ease = engine::Ease::Unset;
    int totalNumofScore = 0;
    engine::Ref<engine::GameObject> keyOnFillBar;
    engine::Ref<engine::GameObject> tempTotalPoints;
    engine::Ref<engine::GameObject> tempScore, myPointsBar, OponentPointsBar;  // not read

    void OnEnable() override {}
    void ShowScoreAdding();
    // The score flight itself, which the low-end switch (always on) keeps from starting.
    engine::Routine ScoreFlight();
    void ShowPointsAddingAnim(engine::GameObject* points);
    void ShowPointsAddingPart2Anim(engine::GameObject* points) { ShowPointsAddingAnim(points); }
    void ShowPointsAddingPart3Anim(engine::GameObject* points) { ShowPointsAddingAnim(points); }
    void ShowTotalPoints();
    void ShowKeyMovementOnPoints();
    void AddKey() { ShowKeyMovementOnPoints(); }
    void MakeUpScore() { parent = endingPosition; }
    void MakeUpScoreForOponet() { parent = endingPosition; }
    void AccesoriesScore() { parent = endingPosition; }
    void AccesoriesScoreForOponent() { parent = endingPosition; }

    engine::RequiredRefList RequiredRefs() const override {
        return {{"gamecontroler", gamecontroler}, {"Score", Score}, {"coin", bool(coin)}, {"TotalPoints", bool(TotalPoints)}, {"keyOnFillBar", keyOnFillBar}, {"startingPosition", startingPosition}, {"endingPosition", endingPosition}};
    }
    const engine::MethodTable& Methods() const override;

protected:
    float HuntKeyOffsetX() const override { return -35; }
    // The contest's coin text.
    engine::GameObject* DiamondsEnd() const override;

private:
    engine::Routine TotalPointsFlight();
    engine::Routine KeyToBarFlight();
    // The points flights bound by name carry the flown object's name or path.
    void PointsByName(const std::string& path);
};

}  // namespace game
