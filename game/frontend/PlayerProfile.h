#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

// The avatar picker: avatars open one by one ("profileNo") and the chosen one is stored.
// Its sprites are the hub's Photos.
class PictureSelection : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Ticks;  // one per avatar, in avatar order
    std::vector<engine::Ref<engine::GameObject>> locks;  // one cover per avatar, a child of its button
    engine::Ref<engine::Image> MyPic;                    // first child: placeholder until a picture is set

    void OnEnable() override;
    void AvaterSetUnlocked();
    void SelectPic(int picno);
    void OtherTicksFalse();

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    void ShowPicture(int index);
};

// The profile panel: the name, the avatar and the player's totals.
class ProfilePanel : public engine::Behaviour {
public:
    using TextRef = engine::Ref<engine::Text>;
    TextRef TotalEarnedCoins, TotalWins, TotalScore, TotalLevel, TotalRating, TotalMultiLevelPlayed,
        TotalMultiOutOf, Tagtxt, Totalcoins, Levelcount, Totalcoins2, TotalCoinsMulti, playerName;
    std::vector<engine::Sprite> Photos;  // the hub's avatars, in the same order
    engine::Ref<engine::Image> TagImage;
    engine::Ref<engine::Image> MyPic;
    std::string TagName, TagLevel;

    void OnEnable() override;
    void Update() override;

    engine::RequiredRefList RequiredRefs() const override;
};

// The name entry panel.
class FirstTimeNamePanel : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> DisplayName;

    void OnCreatName();

    engine::RequiredRefList RequiredRefs() const override { return {{"DisplayName", DisplayName}}; }
    const engine::MethodTable& Methods() const override;
};

// An image showing a sprite, enabled, its placeholder child hidden.
void ShowAvatar(const engine::Ref<engine::Image>& image, const engine::Sprite& sprite);

}  // namespace game
