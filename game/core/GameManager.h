#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RequiredRef.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Image.h"

namespace game {

class DressUpManager;
class OtherChareterData;
struct OponentData;
struct Points;
class UIControler;

// The player's time is over: minutes below zero, or zero minutes with no seconds left. A
// clock at 01:00 still has a minute, whatever its seconds read.
constexpr bool MatchTimeIsOver(int minute, int second) { return minute < 0 || (minute == 0 && second <= 0); }

// The contest match controller: match reset and set-up, the opponent search, the two
// sides, submit and the wait for the opponent, the hand-off to the results, the exits with
// their reports, and both clocks with the extra time.
class GameManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // Match state
    bool Makeupcheck = false;
    bool DressGridCheck = true;
    bool AlreadyGetTime = false;
    bool SubmitTrue = false;
    bool winingtrue = false, Winner = false;
    bool GamePlay = true;
    bool TimesUpPanelShow = false;
    bool Undressed = true;
    bool TimeStart = false;
    bool GamePlayed = false;
    bool isFirstTime = false;
    int gameplaycount = 0;
    bool DesrcriptionTrue = true;
    bool isChestPanelApper = false;
    bool isCharDiff = false;
    bool jestOneTime = false;
    bool mb = false, ms = false, keyToGive = false;
    int Score1 = 0;
    std::string NextLevel;
    int countscoring = 0, StyleScore = 0, MyStyleScoreValue = 0;
    float currentTime = 0;

    // Clocks: the player's minutes and seconds, the opponent's remaining seconds.
    int minute = 1, second = 59;
    int oppotime = 0;
    int oppoMin = 0;
    bool Othercheck = false;

    // The opponent search
    int iconchangcounter = 0;
    std::string TempOponentName;

    static inline engine::Vec3 is_old_position{};

    // Scene-set
    engine::Ref<UIControler> uIControler;
    engine::Ref<DressUpManager> dressUpManager;
    engine::Ref<OtherChareterData> otherChareterData;
    engine::Ref<engine::Image> TimerFillBar;
    ObjectRef MainCharacter, DressUpObj, UndressedPanel, FailedPanelOfMulti, ExitPanelBackBtn;
    engine::Ref<engine::AudioSource> CloseSound, CelebrationSound, CameraSound, ConfettiSound, CompletionSound;
    std::vector<engine::Ref<engine::AudioSource>> SoundsArray;  // click sounds
    std::vector<engine::Ref<engine::AudioSource>> TaskArray;    // voice lines

    void OnEnable() override;
    void Start() override;
    void OnApplicationQuit() override;

    // Match set-up
    void DescriptionCross();
    void GetDescriptionCross() { DescriptionCross(); }
    void LoadTimeScene();
    void DescriptionOpen();
    void SimpleDescriptionOpen();
    void SettingUpScene();
    void SettingDressForEvent();
    void ShowSceneTransitions();

    // The opponent search
    void SetIconImageForScene();
    void GetCallIconCouroutin();
    void CallIconCouroutin() { GetCallIconCouroutin(); }
    void ShowLeveItBtn();

    // The two sides
    void FirstTimeSpawnDressUp();
    void FirstTimeSpawnMakeUp();
    void makePrefabMakeUp();
    void OkaybtnOfFailed();
    void RestyleClicked();

    // Submit and the hand-off to the results
    void Submitbtnclick();
    void SubmitPanelActive();
    void CanvasSubmitPnaelFun();
    void SubmittedPanelFunction();
    // Dressed test A (before the time is over) and B (after it, or after extra time).
    bool IsDressedForSubmit() const;
    bool IsDressedAfterTime() const;

    // Exits
    void LeaveItFunctionality();
    void GoExitPanel();
    void StayBtn_Pressed();
    void loadEventselection();
    void GoToMultiEventsSelection();
    void lodEventSelection();
    void Next();
    void NextSelection();
    void ShowNeedMoreCoinsPanel();
    void HideNeedMoreCoinsPanel();

    // Clocks and extra time
    void StartTimeFunction();
    void TimeMechanismOfOpponent();
    void ChakingTimesFunctionality();
    void GetMoreTimes();
    void GetTimeByVideo();
    void ShowAfterVedioReward();
    void ResetTimer() { currentTime = 0; }

    // Sounds
    void TaskPlay();
    void SoundsPlay();

    // Forwarders and accessors
    engine::GameObject* GetRequiredItem(int slot);
    Points* PointsGetClass();
    void CloseGridBtn();
    bool MakeUpCheacker() const { return Makeupcheck; }
    engine::GameObject* GetDressUpObj() const { return DressUpObj.Get(); }
    engine::AudioSource* GetCameraSound() const { return CameraSound.Get(); }
    engine::GameObject* GetSubmitBtn() const;
    engine::GameObject* GetNeedMoreCoinsPanel() const;
    engine::GameObject* GetTimesUpPanel() const;
    engine::GameObject* GetDressItem() const;
    int Fetchminute() const { return minute; }
    void SetFetchminute(int m) { minute = m; }
    int Fetchsecond() const { return second; }
    void SetFetchsecond(int s) { second = s; }
    bool fetchWinner() const { return Winner; }
    void SetfetchWinner(bool w) { Winner = w; }
    bool fetchTimesUpPanelShow() const { return TimesUpPanelShow; }
    void SetfetchTimesUpPanelShow(bool shown) { TimesUpPanelShow = shown; }
    static engine::Vec3 fetchis_old_position() { return is_old_position; }
    static void Setfetchis_old_position(engine::Vec3 p) { is_old_position = p; }

    engine::RequiredRefList RequiredRefs() const override {
        return {{"uIControler", uIControler},     {"dressUpManager", dressUpManager},
                {"otherChareterData", otherChareterData}, {"TimerFillBar", TimerFillBar},
                {"MainCharacter", MainCharacter}, {"DressUpObj", DressUpObj},
                {"UndressedPanel", UndressedPanel}, {"FailedPanelOfMulti", FailedPanelOfMulti},
                {"ExitPanelBackBtn", ExitPanelBackBtn}, {"CloseSound", CloseSound},
                {"CompletionSound", CompletionSound}, {"SoundsArray", SoundsArray},
                {"TaskArray", TaskArray}};
    }
    const engine::MethodTable& Methods() const override;

private:
    // A way out has been taken: later presses of any exit do nothing (one report, one load).
    bool leaving_ = false;
    bool StartLeaving();
    // The set-up that starts the dressing has run (the versus close's, or the free mode's first).
    bool dressingBegun_ = false;
    // The versus close started both clocks: there is an opponent to wait for.
    bool clocksStarted_ = false;
    void SubmitFreeMode();

    engine::Routine ShowSceneTransitonTime();
    engine::Routine showDescriptionCross();
    engine::Routine IconChanging();
    engine::Routine TimerStart();
    engine::Routine MoreTimerStart();
    engine::Routine TimeOfOpponent();
    // Draws an identity and shows its avatar, flag and name on the versus panel.
    const OponentData* DrawOpponent();
    void PlayRandom(const std::vector<engine::Ref<engine::AudioSource>>& sounds, const char* what);
    void ReopenOpenSide();
    void ShowClockTexts(const std::string& minutes, const std::string& seconds);
    void ShowSeconds(int s);
    void ShowTimesUp();
    void ShowClock(bool on);
    void PlayFillBar(const char* state);
    void ClearSubmit();

    // The results screen's side of the match, reached through otherChareterData.
    void ShowWaitingPanel(bool on);
    void ShowWaitTexts(int waitMinutes, int waitSeconds);
    void ShowWaitSeconds(int s);
    void ShowResultIcons();
    void StartResults();
    void ShowResultOtherIcon();
};

}  // namespace game
