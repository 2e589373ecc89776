/*
 * Holds the state that screens share, as one plain struct of defaults plus a set of static
 * references into it. Code reads and writes through the references, so a change made by one screen
 * is seen at once by the next. Reinitialise() assigns a fresh struct over the same object, which
 * keeps the references valid while every field returns to its default. ResetValues() is the
 * narrower reset, touching only a few per-match fields. Nothing here locks, so access from several
 * threads needs outside ordering.
 */
#pragma once
#include <string>

namespace game {

// Process-start values of the shared state, in one place, so that a fresh start and
// GameConstants::Reinitialise() agree by construction.
struct GameConstantsValues {
    // Item tiers: half-open point ranges.
    int CommonMinValue = 1000, CommonMaxValue = 3000;
    // The tiers leave gaps. Read as half-open ranges, 2999 is common, 3000 to 3999 belongs to no
    // tier, 4000 to 6999 is hot, 7000 to 7999 is again in none, and premium runs from 8000 to
    // 14999.
    int HotMinValue = 4000, HotMaxValue = 7000;
    int PremiumMinValue = 8000, PremiumMaxValue = 15000;

    // Navigation and mode
    std::string ScenetoLoad = "EventSelection";
    int FromWhichScene = 0;
    // Starts true, so GameManager::DescriptionCross takes the free-mode branch until something
    // clears this.
    bool FreeMode = true;
    std::string EventName;
    bool IsEventSelected = false;
    std::string ModeName;  // unset until a contest event is picked: appends nothing
    // Index into the event dress table of GameManager.cpp, where 0 to 3 are valid. Other values
    // leave SceneSeq and the dress buttons as they were.
    int UpDateEventNo = 0;
    // Main dress slot of the chosen event, set by GameManager::SettingDressForEvent: events 0, 1,
    // 2 and 3 give slots 0, 1, 19 and 2.
    int SceneSeq = 0;
    int SelectedState = 0;
    bool SoundOn = true;
    bool PopOnHandler = false;
    bool DescriptionBool = false;
    int RightCounter = 0, LeftCounter = 0;

    // Contest match flags
    bool isLockedClicked = false;
    int GlowIndex = 0;
    bool isToGiveNumber = false;
    bool isAfterHairs = false;
    bool isSumittedPanle = false;
    bool SubmitIsTrue = false;
    bool winner = false;
    bool isComeAfterLose = false;
    bool isBackBtnClicked = false;
    bool isToolTrigerd = false;
    // Zeroed by GameManager::Start but not by ResetValues(), so enabling the manager again does
    // not lose the score that FreeModeScoreBoard prints.
    int Scoring = 0;
    // Cleared by ResetValues() together with tempLipsNo and tempEyesNo, which are declared further
    // down.
    int tempHairNo = 0;
    int TabCounter = 0;

    // Advertising and mini-games
    float timeElapsed = 0;
    int HaveToLoadAd = 0;
    int flowerNo = 0, paintNo = 0, BowNo = 0;
    // `flowerno` and the `flowerNo` of the line above are two separate fields that differ only in
    // case; writing one leaves the other unchanged.
    int cakeNo = 0, CreamNo = 0, flowerno = 0, itemNo = 0, trayNo = 0;
    int IviCard = 0, involpNo = 0, decoNo = 0;

    // Written by their screens, read by nothing that steers the game.
    bool hastoshowAd = true;
    int clickCounter = 0;
    int num = 0;
    int StaticAdCounter = 0, StaticAdConterSubGrids = 0;
    bool FortySecondBool = false, IsRightHandActive = false, isParticleplay = false;
    // Starts false, but GameManager::Start sets it to true. GameManager also has a member of the
    // same name, which is a separate variable.
    bool keyToGive = false;
    bool startMoving = false;
    int CardScene = 0;
    bool isTimerRunning = false;
    bool PicSelected = false;
    // Starts at 1 rather than 0, and Reinitialise() brings it back to 1.
    int PhotoNo = 1;
    int GamePayBack = 0;
    int EventNo = 0;
    int AdCheck = 0;
    int MiniGameScene = 0;
    int MsgNo = 0;
    int tempLipsNo = 0, tempEyesNo = 0;
    // ResetValues() clears all five together, so they last no longer than the next enabling of a
    // GameManager.
    bool CheckReward1 = false, CheckReward2 = false, CheckReward3 = false, CheckReward4 = false, CheckReward5 = false;
    int tempNumOfdress = 0;
};

// The game's shared static state. Fields are read and written directly, as every screen
// does; each name below is an alias of one member of `values`.
struct GameConstants {
    // The single object behind the aliases, declared before them because they name it. A new field
    // needs a member in GameConstantsValues, with its default there, and an alias below;
    // Reinitialise() then covers it with no further change.
    static inline GameConstantsValues values{};

    // Being references, these write straight through: `GameConstants::Scoring = 5` sets
    // values.Scoring. A local declared with plain `auto` takes a copy and no longer follows the
    // shared field. The alias type must match the member's, since a non-const reference does not
    // bind to a converted value.
    static inline int& CommonMinValue = values.CommonMinValue;
    static inline int& CommonMaxValue = values.CommonMaxValue;
    static inline int& HotMinValue = values.HotMinValue;
    static inline int& HotMaxValue = values.HotMaxValue;
    static inline int& PremiumMinValue = values.PremiumMinValue;
    static inline int& PremiumMaxValue = values.PremiumMaxValue;

    // Also a reference: code that keeps its own reference to this string sees the text change on
    // the next assignment or on Reinitialise().
    static inline std::string& ScenetoLoad = values.ScenetoLoad;
    static inline int& FromWhichScene = values.FromWhichScene;
    static inline bool& FreeMode = values.FreeMode;
    static inline std::string& EventName = values.EventName;
    static inline bool& IsEventSelected = values.IsEventSelected;
    static inline std::string& ModeName = values.ModeName;
    static inline int& UpDateEventNo = values.UpDateEventNo;
    static inline int& SceneSeq = values.SceneSeq;
    static inline int& SelectedState = values.SelectedState;
    static inline bool& SoundOn = values.SoundOn;
    static inline bool& PopOnHandler = values.PopOnHandler;
    static inline bool& DescriptionBool = values.DescriptionBool;
    static inline int& RightCounter = values.RightCounter;
    static inline int& LeftCounter = values.LeftCounter;

    static inline bool& isLockedClicked = values.isLockedClicked;
    static inline int& GlowIndex = values.GlowIndex;
    static inline bool& isToGiveNumber = values.isToGiveNumber;
    static inline bool& isAfterHairs = values.isAfterHairs;
    static inline bool& isSumittedPanle = values.isSumittedPanle;
    static inline bool& SubmitIsTrue = values.SubmitIsTrue;
    static inline bool& winner = values.winner;
    static inline bool& isComeAfterLose = values.isComeAfterLose;
    static inline bool& isBackBtnClicked = values.isBackBtnClicked;
    static inline bool& isToolTrigerd = values.isToolTrigerd;
    static inline int& Scoring = values.Scoring;
    static inline int& tempHairNo = values.tempHairNo;
    static inline int& TabCounter = values.TabCounter;

    static inline float& timeElapsed = values.timeElapsed;
    static inline int& HaveToLoadAd = values.HaveToLoadAd;
    static inline int& flowerNo = values.flowerNo;
    static inline int& paintNo = values.paintNo;
    static inline int& BowNo = values.BowNo;
    static inline int& cakeNo = values.cakeNo;
    static inline int& CreamNo = values.CreamNo;
    static inline int& flowerno = values.flowerno;
    static inline int& itemNo = values.itemNo;
    static inline int& trayNo = values.trayNo;
    static inline int& IviCard = values.IviCard;
    static inline int& involpNo = values.involpNo;
    static inline int& decoNo = values.decoNo;

    static inline bool& hastoshowAd = values.hastoshowAd;
    static inline int& clickCounter = values.clickCounter;
    static inline int& num = values.num;
    static inline int& StaticAdCounter = values.StaticAdCounter;
    static inline int& StaticAdConterSubGrids = values.StaticAdConterSubGrids;
    static inline bool& FortySecondBool = values.FortySecondBool;
    static inline bool& IsRightHandActive = values.IsRightHandActive;
    static inline bool& isParticleplay = values.isParticleplay;
    static inline bool& keyToGive = values.keyToGive;
    static inline bool& startMoving = values.startMoving;
    static inline int& CardScene = values.CardScene;
    static inline bool& isTimerRunning = values.isTimerRunning;
    static inline bool& PicSelected = values.PicSelected;
    static inline int& PhotoNo = values.PhotoNo;
    static inline int& GamePayBack = values.GamePayBack;
    static inline int& EventNo = values.EventNo;
    static inline int& AdCheck = values.AdCheck;
    static inline int& MiniGameScene = values.MiniGameScene;
    static inline int& MsgNo = values.MsgNo;
    static inline int& tempLipsNo = values.tempLipsNo;
    static inline int& tempEyesNo = values.tempEyesNo;
    static inline bool& CheckReward1 = values.CheckReward1;
    static inline bool& CheckReward2 = values.CheckReward2;
    static inline bool& CheckReward3 = values.CheckReward3;
    static inline bool& CheckReward4 = values.CheckReward4;
    static inline bool& CheckReward5 = values.CheckReward5;
    static inline int& tempNumOfdress = values.tempNumOfdress;

    // Names of stored keys, held here for the daily-reward screens.
    static inline const std::string dailyRewardFirstDaySave = "dailyRewardFirstDaySave";
    // These constants lie outside `values`, so Reinitialise() leaves them alone. Changing a text
    // means that data already stored under the old key is no longer found.
    static inline const std::string dailyRewardDaySave = "dailyRewardDaySave";
    static inline const std::string dailyRewardSAveMilliSecondPref = "dailyRewardSAveMilliSecondPref";
    static inline const std::string dailyRewardHasGiven = "dailyRewardHasGiven";
    static inline const std::string dailyGiftGiven = "dailyGiftGiven";
    static inline const std::string dailyGiftUse = "dailyGiftUse";

    // The contest's per-match reset.
    static void ResetValues();
    // Back to the process-start values (a new game session, and tests).
    static void Reinitialise() { values = GameConstantsValues{}; }
};

}  // namespace game
