#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RequiredRef.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "game/minigames/DecorationController.h"
#include "game/minigames/cake/GridCreams.h"

namespace game {

// The cake: a cake, its cream painted on with the finger, flowers, a top item and a tray,
// in five steps. The painting behaviours (activatingMask, MaskDetect_MN) drive it through `ins`.
class cakeDecorationScript : public DecorationController {
public:
    static inline engine::Ref<cakeDecorationScript> ins;
    static inline bool isCreamTime = false;

    cakeDecorationScript() : DecorationController(decoration::kCake) {}

    std::vector<ObjectRef> Grids;  // 0 cakes, 1 creams, 2 flowers, 3 top items, 4 trays
    int CountGrid = 0;
    int CakeNo = 0;
    std::vector<ObjectRef> cakes, Creams, flowers, topItem;  // by cake number
    ObjectRef Tray;
    std::vector<GridCreams> gridCreams;  // by cake number
    std::vector<engine::Sprite> TopItemsImages, TrayImages;
    engine::Ref<engine::ParticleSystem> topitemEffect;
    int TrigerdValue = 0;
    int countmask = 0;
    ObjectRef fillbar, bar, Indicater;
    std::vector<ObjectRef> cakeTicks, flowerTicks, TopTicks, trayticks;
    ObjectRef CreamContent, FlowerContent, ToyContent, TrayContent;
    int NextCount = 0;
    ObjectRef NextButton, MainCake, NeedMoreCoinspanle, levelCompletePanel;

    void Start() override;

    void CakeSelection(int cakeNo);
    void CreamSelection(int CreamValue);
    void FlowerFunction(int flowerno);
    void topITemsSelectionFunction(int itemNo);
    void TrayFunction(int trayNo);
    void NextFunction();
    void CloseGridFuntion() override;
    void LoadingScene();
    void FillbarFunction();
    void ShowTrigerdValue();
    void ActivatecakeBtns();
    void ActivateFlowerGridBtns();
    void creemrightContent();
    void creemLeftContent();
    void flowerRightContent();
    void flowerLeftContent();
    void TopRightContent();
    void TopLeftContent();
    void TrayRightContent();
    void TrayLeftContent();

    // The areas a cake painted by areas must reveal, by cake number (0 for a cake past the table).
    static int AreasNeeded(int cakeNo);
    // The painting behaviours' shared reach.
    void GrowNextButton(float scale) { GrowNext(scale); }

    engine::GameObject* NextButtonObject() const override { return NextButton.Get(); }
    engine::GameObject* NeedMoreCoinsPanelObject() const override { return NeedMoreCoinspanle.Get(); }
    engine::GameObject* LevelCompletePanelObject() const override { return levelCompletePanel.Get(); }

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    bool Offered(const char* step, int n, size_t pictures, const std::vector<ObjectRef>* ticks) const;
    bool CakeOffered(const char* step) const;
    void Commit(int n, int& choice, const std::vector<ObjectRef>* ticks);
    void LowerToAreasPresent();
    void SlideSteps(int from, int to, bool slideOut);

    int shownCake_ = -1;
};

}  // namespace game
