#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// The top bar of the older selection screens: avatar, level, coins, sound and links; both
// ways out go back to the hub.
class DressAndMakeUpSelection : public engine::Behaviour {
public:
    static inline engine::Ref<DressAndMakeUpSelection> ins;

    engine::Ref<engine::Text> CoinsAre;
    std::vector<engine::Sprite> Photos;
    engine::Ref<engine::Image> MyPic;
    std::vector<engine::Ref<engine::AudioSource>> SoundsArray;
    engine::Ref<engine::GameObject> ProfilePhotoOnBar;
    engine::Ref<engine::GameObject> fillbar;
    engine::Ref<engine::GameObject> LevelNoText;

    void Start() override;
    void Update() override;

    void Home();
    void BackBtn();
    void YesRateApp();
    void VisitSite();
    void MoreGames();
    void SoundsPlay();
    void soundsclick();

    const engine::MethodTable& Methods() const override;

private:
    int shownCoins_ = -1;  // the coin text is formatted only when the count moves
};

}  // namespace game
