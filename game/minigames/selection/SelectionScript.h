#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RequiredRef.h"
#include "engine/Routine.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// "BookSelection": the three decoration games as levels (0 invitation card, 1 bouquet,
// 2 cake), opened by the stored "GameplayCount", animated in, ticked and pulsed; a level's
// press loads its game after its jingle.
class SelectionScript : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> SelectionS;  // level buttons, by level
    std::vector<engine::Sprite> ActivatedBtns;
    std::vector<engine::Ref<engine::GameObject>> Ticks;
    std::vector<engine::Ref<engine::AudioSource>> sceneNameSound;
    engine::Ref<engine::AudioSource> tapsound;
    engine::Ref<engine::Text> CoinsAre;
    std::string Scene_Name;

    static constexpr int kLevels = 3;

    void Start() override;

    void PlaySceneinvitation(std::string SceneName);
    void PlayScenebouquet(std::string SceneName);
    void PlayScenecake(std::string SceneName);
    void LoadScene();
    void Back();
    void LoadScene1();

    // The stored "GameplayCount" as a level number: values outside 0..2 are clamped, logged.
    static int OpenLevel();

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    engine::Routine ShowinScenes();
    engine::Routine ShowingTicks();
    engine::Routine SingleAnimatedLevel();
    engine::Routine AnimationSceneName();
    engine::Routine Pulse(engine::GameObject* button);
    void EnableLevels(int upTo, bool on);
    // The level's scene, its stored number and the load; the plays run it once per visit,
    // however fast the presses come.
    void Choose(const std::string& scene, int played);
    void PlayJingle(int level);

    int openLevel_ = 0;
    bool chosen_ = false;
    bool leaving_ = false;
};

}  // namespace game
