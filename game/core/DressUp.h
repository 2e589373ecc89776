#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

class DressUpManager;

// One wardrobe slot's item family: owns the slot's picture layer on the bride, applies an
// item by its one-based number and removes it. Subclasses add their own looks.
class DressUp : public engine::Behaviour {
public:
    engine::Ref<DressUpManager> dressUpManager;
    std::string TargetObjectName;
    engine::Ref<engine::GameObject> targetChObject;
    bool isTargetChObjectSelected = false;
    int tempNoforPriviousTarget = 0;
    std::vector<engine::Sprite> TargetChObjectShapesAssign;
    std::vector<engine::Vec3> TargetChObjectShapesAssignPositions;
    engine::Ref<engine::GameObject> ClickedObj;
    engine::Ref<engine::GameObject> ClickedObjForScore;
    engine::Ref<engine::Image> SelectedGlow;
    std::string lastBtnCliked;
    std::string oldBtnClicked;

    virtual void ApplyDress(int num);
    virtual void DellItems();

    // "ApplyDress" as item buttons call it, "DellItems" for the category's remove button.
    const engine::MethodTable& Methods() const override;

protected:
    DressUpManager& Manager() const;
    engine::Image* TargetImage() const;
    // The item picture for a one-based number, or null (logged) outside the scene's list.
    const engine::Sprite* ItemSprite(const std::vector<engine::Sprite>& list, int num, const char* what) const;
    static bool Previewing();

    // Shared by families: show or hide the layer of another slot.
    void ShowHolder(int slot, bool show) const;
    void PlayEffect(const engine::Ref<engine::GameObject>& effect) const;
    // The animator on this family's own object, enabled and rebound.
    void OwnAnimator() const;
    void EnableHolderAnimator(int slot) const;

private:
    void PressItem(int num);
    // A number the open category's grid holds; anything else is logged and ignored.
    bool KnownItem(int num) const;
    void ApplyPicture(int num);
};

}  // namespace game
