#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/AudioSource.h"

namespace game {

class DressUpManager;
struct Points;
class UIControler;

// The contest match controller: the part the wardrobe and the contest screen lean on
// (match set-up, the two sides, sounds). The clocks, submit, results hand-off and exits
// join it later.
class GameManager : public engine::Behaviour {
public:
    bool Makeupcheck = false;
    bool DressGridCheck = true;
    bool TimeStart = false;
    bool isFirstTime = false;
    bool DesrcriptionTrue = true;
    bool jestOneTime = false;
    engine::Ref<UIControler> uIControler;
    engine::Ref<DressUpManager> dressUpManager;
    engine::Ref<engine::GameObject> MainCharacter;
    engine::Ref<engine::AudioSource> CloseSound;
    std::vector<engine::Ref<engine::AudioSource>> SoundsArray;  // click sounds
    std::vector<engine::Ref<engine::AudioSource>> TaskArray;    // voice lines

    void OnEnable() override;
    void Start() override;

    // Match set-up
    void DescriptionCross();
    void GetDescriptionCross() { DescriptionCross(); }
    void LoadTimeScene();
    void SettingUpScene();
    void SettingDressForEvent();
    void ShowSceneTransitions();

    // The two sides
    void FirstTimeSpawnDressUp();
    void FirstTimeSpawnMakeUp();
    void makePrefabMakeUp();

    void TaskPlay();
    void SoundsPlay();
    engine::GameObject* GetRequiredItem(int slot);
    Points* PointsGetClass();
    void CloseGridBtn();
    bool MakeUpCheacker() const { return Makeupcheck; }

    const engine::MethodTable& Methods() const override;

private:
    engine::Routine ShowSceneTransitonTime();
    void PlayRandom(const std::vector<engine::Ref<engine::AudioSource>>& sounds, const char* what);
};

}  // namespace game
