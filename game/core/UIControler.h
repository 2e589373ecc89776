/*
 * Holds the references that make up the contest screen and offers the operations that change it,
 * so other code can reach the UI through one behaviour. VideoUnlockPanel fills the locked-item
 * data through it and toggles the submit button, WardrobePreview saves and puts back the glow
 * sprites of its category grids, and lockedItemsValues reaches its unlock animation by way of the
 * match controller. The references can be empty, which is why those callers test them before use.
 * Effects that play out over time are private coroutines, kept apart from the plain calls that
 * outside code makes.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/Grids.h"
#include "game/core/Points.h"

namespace game {

// A forward declaration is enough here because the inline bodies below never look inside
// GameManager. A source file that dereferences gamecotroler has to include GameManager.h itself.
class GameManager;

// The contest screen: category bar, item grids, glows and ticks, tier badges and points,
// the running score, the coin-unlock panel's contents and the dress-up / make-up switch.
class UIControler : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ImageRef = engine::Ref<engine::Image>;
    using TextRef = engine::Ref<engine::Text>;

    engine::Ref<GameManager> gamecotroler;
    ImageRef OponentImageOnTimesUpPanel;
    ObjectRef CoinBarPos;
    // Held by value, so it is created and destroyed with this component, and the full definition
    // from Points.h has to be visible here.
    Points pointClass;
    // The position in this vector is the slot number of myDress, so order matters: Shoes is 5 and
    // therefore the sixth entry. Entries are stored by value, so a Grids pointer or reference
    // taken from here dangles once the vector reallocates. WardrobePreview walks the entries,
    // skips those whose SelectedGlow is empty and remembers the sprite of the rest.
    std::vector<Grids> AllGridBtns;  // one per wardrobe slot
    engine::Sprite UnSelectedMainGridBtns, SelectedMainGridBtns;
    engine::Sprite TempICon;
    engine::Sprite SelectedSubGridBtn, UnSelectedSubGridBtn;
    engine::Sprite CommonTag, HotTag, PremuimTag;
    engine::Sprite ColorTick, NonColorTick;
    float PointsBarValue = 0;
    bool isGivenNumberOnPaint = false;
    ObjectRef startingPosition, endingPosition;
    TextRef TotalPointsOnUnlockGridVideoDressUp, TotalPointsOnUnlockGridVideoMakeUp, TotalPointsOnUnlockGridCoins;
    TextRef BuyValueToShow;
    TextRef CoinsAre;
    TextRef EarningCoins;
    TextRef totalKeysInBar;
    ObjectRef VideoImage, LockImage;
    ObjectRef DressGridContent, MakeUpGridContent;
    ObjectRef DressItem, DressUpScroller;
    ObjectRef DressUpitemOnClickVedioUnlock;
    ObjectRef ItemsUnlockPanleOnCoins;
    ObjectRef MakeUpIItem, MakeUpScroller;
    ObjectRef MakeUpitemOnClickVedioUnlock;
    ObjectRef DressUpitemOnClickVideoUnlock;
    ObjectRef KeyGenraterOnPointsBar;
    // VideoUnlockPanel switches submitBtn directly, off when it opens and on when it closes. Its
    // closing step shows the button without checking what the state was before, so anything else
    // that hides the button meanwhile is overridden.
    ObjectRef loadingAdText, submitBtn;
    ObjectRef GamesDetector;
    ObjectRef NeedMoreCoinsPanel;
    ObjectRef CanvasDressUpMainCanvse, CanvasMakeUpMainCanvse;
    ObjectRef ReviewActionCanvas, ReviewActionBar;
    ObjectRef CanvasChestPanle, TakePhotoPanel, SubmittingPanel, DescriptionPanel;
    ObjectRef PlayerIConOnGamePlay;
    ObjectRef OponentDotsAnim, WaitLoading, WaitTick, FailedPopUpAfterTime, LeaveItBtn, ProfilePic, SceneOtherIcon,
        SceneFlagIcon, LoadingAnim;
    ObjectRef ScoreBar, MyscoreBar;
    ObjectRef MultiplyScreenICon, ScreenTimer;
    ObjectRef multiplerselectionMaincanvse, CanvasBg;
    ObjectRef CanvasSubGrid, Homebtn, CoinsPanel, PanelForCapture;
    ImageRef CaptureImage;
    ObjectRef FailedPanel, TimerObj, SimpleDescription, NewCompititionPanle, CoinsBarNeedMoreCoinsPanel, BackPanel;
    ObjectRef TargetOnUnlockGridCoins, TagOnUnlockGridCoins;
    ObjectRef TempSubGridHolder;
    ObjectRef TempMainGridBtnColor, tempMainGridIcon;
    int TempMainSelectedBtn;
    int TempMainGridSelectedBtn = 0;
    TextRef Id, MyId, Min, sec, Connecting, TotalScore, OponentTotalScore, OponentNameOnTimesUpPanel;
    ObjectRef Startbtn;
    ObjectRef TimesUpPanel, WantToSubmitPanelBeforeTime;
    ObjectRef ConnectingChild_0, ConnectingChild_1, ConnectingChild_2;
    std::vector<engine::Sprite> Icons_Array, CountryIcon_Array, MyProfilePhotos, OtherBackbg;
    ImageRef OtherBackbgImage, Icon, countryIcon, MyPhoto, MyDefaultPhoto;
    int tempPoints = 0;
    int tempAnimNo = 0;

    UIControler();

    void Start() override;

    // Match set-up and drawing the points.
    void StartUiControler();
    void SetTagPoints();

    // Categories
    void MainSelectionButtonDressup(int slot);
    void MainSelectionButtonMakeup(int slot);
    void SetMainBtns();
    void SetSelectedGlow(int num);
    engine::GameObject* setCurrentGlow(int index);
    void setTages(int num);
    void DellGlows();
    void SetOnGridTotal();

    // Dress-up / make-up sides
    void ShowDressUpGrids();
    void ShowMakeUpGrids();
    void showMultiModeMakeUp();
    void ShowMultiMakeUp();
    void AnimateScreen();
    void ShowUI();
    void makePrefeb();
    void MakeDressup();
    void DeActiveMakeUp();
    void SingleMakeUp();
    void DeActiveDressUp();

    // Score
    void SendTag(const std::string& tag);
    void ItemsPoints(int point);
    void DetectPoints();
    void ShowTotalScoreAnim();
    void showTotalScoreEffect();

    // Panels
    void ItemsUnlockPanelAnimate();
    // VideoUnlockPanel::Open calls this with GameConstants::GlowIndex just before it activates its
    // own object, so the data is set by the time the panel appears.
    void setDataForLockedObect(int num);
    void ShowHeartDetectionAnim();
    void HideDataForOtherCharector();
    void showDataForOtherCharector();
    void PreviewBarShow();
    // A second name for PreviewBarShow. It adds no behaviour, so a change to one is a change to
    // both.
    void ShowSamiGrid() { PreviewBarShow(); }
    void HideReviewBar();
    void ChestPanelShow();
    void SetBackBtnUi();
    void AnimateBackScreen();
    void StartLoadingAdText();
    void SimpleDescriptionCross();
    void ActivateNewCompititionPanle();
    void SetPostionAndScale(engine::GameObject* target);
    void ItemsUnlockPanleOnCoinsBack() {}
    void MakeUpitemOnClickVedioUnlockBack() {}
    void DressUpitemOnClickVideoUnlockBack() {}
    void MakeUpitemOnClickVideoUnlockBack() {}
    void TakePhotoPanelShow() {}

    // Accessors for the scene locator and the match controller.
    engine::GameObject* GetCanvasDressUpMainCanvse() const { return CanvasDressUpMainCanvse.Get(); }
    // Like its neighbours, this hands out a plain pointer that carries no ownership and is null
    // when the reference is empty. Code that waits over several frames should keep an engine::Ref
    // and call Get again afterwards, because the object can be destroyed in between.
    engine::GameObject* GetLoadingAdText() const { return loadingAdText.Get(); }
    engine::GameObject* GetPanelForCapture() const { return PanelForCapture.Get(); }
    engine::Image* GetCaptureImage() const { return CaptureImage.Get(); }
    Grids* GetAllGridBtns(int slot);
    engine::GameObject* GetSubmitBtn() const { return submitBtn.Get(); }
    engine::GameObject* GetSubmittingPanel() const { return SubmittingPanel.Get(); }
    engine::GameObject* GetItemsUnlockPanleOnCoins() const { return ItemsUnlockPanleOnCoins.Get(); }
    engine::GameObject* GetDressUpitemOnClickVedioUnlock() const { return DressUpitemOnClickVedioUnlock.Get(); }
    engine::GameObject* GetNeedMoreCoinsPanel() const { return NeedMoreCoinsPanel.Get(); }
    engine::GameObject* GetMakeUpIItem() const { return MakeUpIItem.Get(); }
    engine::GameObject* GetMakeUpScroller() const { return MakeUpScroller.Get(); }
    engine::GameObject* GetLeaveItBtn() const { return LeaveItBtn.Get(); }
    engine::GameObject* GetTimesUpPanel() const { return TimesUpPanel.Get(); }
    engine::GameObject* GetReviewActionCanvas() const { return ReviewActionCanvas.Get(); }
    engine::GameObject* GetDressGridContent() const { return DressGridContent.Get(); }
    engine::GameObject* GetMakeUpGridContent() const { return MakeUpGridContent.Get(); }
    engine::GameObject* GetDressItem() const { return DressItem.Get(); }
    engine::GameObject* GetDressUpScroller() const { return DressUpScroller.Get(); }
    engine::Text* GetBuyValueToShow() const { return BuyValueToShow.Get(); }
    engine::Text* totalScore() const { return TotalScore.Get(); }
    engine::GameObject* GetMyscoreBar() const { return MyscoreBar.Get(); }
    // Returns the member itself and not a copy, so the result is valid only as long as this
    // component lives, and iterators into it break if the vector is resized.
    const std::vector<engine::Sprite>& myprofilePhoto() const { return MyProfilePhotos; }
    // Returns nothing in spite of its prefix: it passes num on unchanged to setDataForLockedObect.
    void GetsetDataForLockedObect(int num) { setDataForLockedObect(num); }
    // Differs from SetMainBtns only in the case of the first letter, and C++ treats the two as
    // separate functions. The work belongs in SetMainBtns, to which this one forwards.
    void setMainBtns() { SetMainBtns(); }

    engine::RequiredRefList RequiredRefs() const override;
    // Sibling behaviours build this table from pairs of a string and a member function. The
    // compiler does not compare the string with the method's name, so renaming a method leaves its
    // string as it was.
    const engine::MethodTable& Methods() const override;

private:
    bool MainSelectionBtnCommonFunctionality(int slot);
    void SetMainGridBtn(int slot);
    void BackgroundZoom(int slot);
    Grids* OpenGrid(const char* what);
    void RestartPurchasePanelAnim();
    void WriteTotalScore();
    // A coroutine: its result has to be given to StartCoroutine, as VersesPanel does with Closing,
    // for its steps to run over time. Other code can run between those steps, so references need
    // testing again after a wait.
    engine::Routine ActivateScoreAnim();
    engine::Routine LoadLoadingAdText();
    // The total is passed by value and copied into the coroutine's frame, so a score that changes
    // during the animation does not alter this argument.
    engine::Routine showTotalPointsAnim(int total);
};

}  // namespace game
