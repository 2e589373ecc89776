#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Text.h"

namespace game {

// An older selection screen: a paged list of levels opened by their stored keys, a coin
// count, links and popups.
class SelectionScene : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    ObjectRef Content;  // slides in at start; its parent carries the scroll view
    ObjectRef Leftbtn, Rightbtn;
    std::vector<ObjectRef> PopUps;  // 0 info, 1 locked level, 2 rate-us
    std::vector<engine::Ref<engine::AudioSource>> SoundsArray;
    engine::Ref<engine::Text> CoinsAre;
    int Check = 0;
    std::vector<ObjectRef> lockedbtn, Lockimages;  // index-aligned; a lock's name is its key
    std::vector<ObjectRef> FreeModeEvents_ButtonArray, FreeModeEvents_Array;
    std::vector<std::string> FreeMode_LevelsName;
    std::vector<ObjectRef> ChallengeModeEvents_ButtonArray, ChallengeModeEvents_Array;
    std::vector<std::string> Challenge_LevelsName;
    ObjectRef congoUnlockPanel, Obj;

    void Start() override;
    void Update() override;

    void EventSelection(int num);
    void EventName(std::string scenename);
    void UnlockItemsPurchased();
    void YesRateApp();
    void Home();
    void MultiSelection();
    void CrossFull();
    void Crosshalf();
    void CrossRate();
    void LeftClick();
    void RightClick();

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    void SlideContentIn();
    void ClosePopUp(size_t index);
    void Page(float content1By, bool right);
};

// Opens the levels whose stored key (by index) is exactly 1: button enabled, cover hidden.
void OpenStoredLevels(const std::vector<engine::Ref<engine::GameObject>>& buttons,
                      const std::vector<engine::Ref<engine::GameObject>>& covers, const std::vector<std::string>& keys);

// Two layouts of a selection screen; the stored "GameScenario" 1 picks the other one.
class SelectionAb_Test : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> default_Selection, abtest_Selection;
    void OnEnable() override;
};

// A stored score on a screen of the older route.
class ScoringScene : public engine::Behaviour {
public:
    static inline engine::Ref<ScoringScene> instance;
    engine::Ref<engine::Text> Score;
    int ScoreValue = 0, oldscore = 0, Levelcount = 0;
    std::string SceneName, SceneNameOld, LevelPlayed;
    void Start() override;
};

}  // namespace game
