/*
 * Declares the bouquet scene's controller: the scene references for its three steps, the two step
 * counters and the functions called by name through Methods(). Pictures and ticks are parallel
 * lists indexed by item number, while grids and scrolled contents are indexed by step.
 */
#pragma once
#include <vector>

#include "engine/RequiredRef.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "game/minigames/DecorationController.h"

namespace game {

// The bouquet: a flower arrangement, its paint and a bow, in three steps.
class Bouquetdecoration : public DecorationController {
public:
    // The first controller to start takes this; Start does not replace one that is set.
    static inline engine::Ref<Bouquetdecoration> Instance;

    Bouquetdecoration() : DecorationController(decoration::kBouquet) {}

    std::vector<ObjectRef> Grids;  // 0 flowers, 1 paint, 2 bows
    // Each list pairs with the tick list of its step, item by item.
    std::vector<engine::Sprite> flowerImage, colorImages, bowImages;
    ObjectRef FlowerObj, ColorObj, BowObj, leafCut;
    std::vector<ObjectRef> FlowerObjTicks, ColorObjTicks, bowGridTicks;
    std::vector<ObjectRef> GridsContents;  // the flower and paint contents, by step
    // The bow step's content, apart from GridsContents and with its own scroll bound.
    ObjectRef BowContentHander;
    ObjectRef NextButton, mainFlower, NeedMoreCoinspanle, LevelCompletePanel;
    // The step whose grid is open, 0 to 2.
    int GirdCount = 0;
    // The step the next press of Next will leave.
    int NextCount = 0;

    void Start() override;

    void FlowerFunction(int flowrNo);
    void paint(int paintNo);
    void BowFunction(int BowNo);
    void NextFunction();
    // Ends a preview and replays the open step's stored choice.
    void CloseGridFuntion() override;
    void LoadingScene();
    void ActivateFlowerBtns();
    void ActivateColorBtns();
    void ActivateBowBtn();
    void cardGridMoveRight();
    void cardGridMoveLeft();
    void BowGridMoveRight();
    void BowGridMoveLeft();

    engine::GameObject* NextButtonObject() const override { return NextButton.Get(); }
    engine::GameObject* NeedMoreCoinsPanelObject() const override { return NeedMoreCoinspanle.Get(); }
    engine::GameObject* LevelCompletePanelObject() const override { return LevelCompletePanel.Get(); }

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    // The item's picture and tick exist; else a logged error.
    bool Offered(const char* step, int n, const std::vector<engine::Sprite>& sprites,
                 const std::vector<ObjectRef>& ticks) const;
    // Needs an n that Offered has accepted; `choice` is written in place.
    void Commit(int n, int& choice, const std::vector<ObjectRef>& ticks, const char* activation, double delay);
    engine::GameObject* OpenContent() const;
};

}  // namespace game
