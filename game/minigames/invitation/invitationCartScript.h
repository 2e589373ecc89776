#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RequiredRef.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Sprite.h"
#include "game/minigames/DecorationController.h"

namespace game {

// The invitation card: a card, its message coloured by rubbing, an envelope closed over it
// by a drag, and a decoration, in five Next presses. The locks read `GirdCount` (1 is the
// colour step, where a video lock shows no preview).
class invitationCartScript : public DecorationController {
public:
    static inline engine::Ref<invitationCartScript> Instance;

    invitationCartScript() : DecorationController(decoration::kInvitation) {}

    ObjectRef CardGrid, colorGrid, envolpeGrid, decoGrid;
    int GirdCount = 0;  // 0 card, 1 colour, 2 envelope (choice and closing), 3 decoration
    int nextcount = 0;
    std::vector<engine::Sprite> cardshap;
    ObjectRef Card, Msg;
    std::vector<engine::Color> msgColor;
    ObjectRef pan;
    std::vector<engine::Sprite> panImages;
    ObjectRef hintArrow, loadingBar, fillBar;
    ObjectRef InvolpObj, InvolpObjUp;
    std::vector<engine::Sprite> EnvolpImages, EnvolpImagesUp;
    ObjectRef pressIndication, clossInvop;
    std::vector<engine::Sprite> clossInvopImg;
    int GlobleInvolpPatrner = 0;
    ObjectRef DecoObj;
    std::vector<engine::Sprite> decosprites;
    ObjectRef MainCard;
    engine::Ref<engine::AudioSource> CloseTheCard, DragSound;
    std::vector<ObjectRef> cardsTicks, ColorTicks, envolpeTicks, DecoTicks;
    std::vector<ObjectRef> GridsNameContent;  // by open step
    ObjectRef Next, NeedMoreCoinsPanle, LevelCompletePanel;

    void OnEnable() override;
    void Start() override;

    // Item operations, by item number.
    void CardSelection(int cardNo);
    void ShowMasg(int colorno);
    void envolpeFunction(int involpNo);
    void DecorationObj(int decoNo);
    // Drag handlers: the message's rubbing (once per drag event) and the envelope's closing.
    void MsgColoring();
    void OnInvolpDrag();

    void NextFunction();
    void CloseGridFuntion() override;
    void LoadingScene();
    void sceneName();
    void ActivateBtns();
    void ActivateInvolpBtns();
    void EnabledDecoButtons();
    void cardGridMoveRight();
    void cardGridMoveLeft();

    engine::GameObject* NextButtonObject() const override { return Next.Get(); }
    engine::GameObject* NeedMoreCoinsPanelObject() const override { return NeedMoreCoinsPanle.Get(); }
    engine::GameObject* LevelCompletePanelObject() const override { return LevelCompletePanel.Get(); }

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    // The item's picture and tick exist; else a logged error and nothing happens.
    bool Offered(const char* step, int n, size_t pictures, const std::vector<ObjectRef>& ticks) const;
    void MoveTick(const std::vector<ObjectRef>& ticks, int n);
    void SlideStep(engine::GameObject* grid, float y);
    void MoveMainCard(float x);
    void RubOnce();
    void FinishColouring();
    void PlaceBrushAtPointer();
    engine::GameObject* OpenContent() const;
};

}  // namespace game
