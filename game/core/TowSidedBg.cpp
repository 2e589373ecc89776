/*
 * Fills both sides of a versus screen. The player's id and picture come from stored preferences,
 * while the opponent's name and face are copied from what the Checker shows at that moment, so
 * ShowOpponent has to be called again after the Checker changes them. startanim only passes a call
 * on to the Checker.
 */
#include "game/core/TowSidedBg.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/core/Checker.h"
#include "game/core/SceneLocator.h"
#include "game/core/StoredKeys.h"

namespace game {

void TowSidedBg::Start() {
    if (PlayerID) PlayerID->text = engine::Prefs::GetString(keys::MyId);
    // An empty picture list has no first entry to fall back on.
    if (PlayerFace && !MyIamge.empty()) PlayerFace->sprite = MyIamge[size_t(ChosenProfilePhotoIndex(int(MyIamge.size())))];
    ShowOpponent();
}

void TowSidedBg::ShowOpponent() {
    Checker* checker = LocatorFor(*this);
    if (!checker) return;
    if (OpenentID && checker->id()) OpenentID->text = checker->id()->text;
    if (OponentFace && checker->icon()) OponentFace->sprite = checker->icon()->sprite;
}

void TowSidedBg::ShowParticle() {
    if (VsParticle) VsParticle->Play();
}

const engine::MethodTable& TowSidedBg::Methods() const {
    static const engine::MethodTableOf<TowSidedBg> table{{"ShowParticle", &TowSidedBg::ShowParticle}};
    return table;
}

void startanim::CallDescriptionPanelCross() {
    if (Checker* checker = LocatorFor(*this)) checker->GetDescriptionCross();
}

const engine::MethodTable& startanim::Methods() const {
    static const engine::MethodTableOf<startanim> table{
        {"CallDescriptionPanelCross", &startanim::CallDescriptionPanelCross}};
    return table;
}

}  // namespace game
