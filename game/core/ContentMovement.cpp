/*
 * Tweens an item grid's content to a stored local position over half a second. The content is
 * looked up through Checker::instance at each call, and nothing moves when the locator or the
 * content is absent. MoveContent is also listed in each class's table, so it can be called by
 * name.
 */
#include "game/core/ContentMovement.h"

#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/Checker.h"
#include "game/core/GameConstants.h"

namespace game {

void MakeUpContentMovement::MoveContent() {
    engine::GameObject* content = Checker::instance ? Checker::instance->GetMakeUpGridContent() : nullptr;
    if (content) engine::Tweens::LocalMove(*content, ContentPos, 0.5f);
}

void DressUpContentMovementScript::MoveContent() {
    engine::GameObject* content = Checker::instance ? Checker::instance->GetDressGridContent() : nullptr;
    if (!content) return;
    // SceneSeq 2 takes entry 1 and any other value entry 0, so a list with one entry fails only
    // for 2.
    size_t which = GameConstants::SceneSeq == 2 ? 1 : 0;
    if (which >= ContentPos.size()) {
        engine::Log::Error("{}: no content position {} ({} set)", DescribeOwner(*this), which, ContentPos.size());
        return;
    }
    engine::Tweens::LocalMove(*content, ContentPos[which], 0.5f, true);
}

const engine::MethodTable& MakeUpContentMovement::Methods() const {
    static const engine::MethodTableOf<MakeUpContentMovement> table{
        {"MoveContent", &MakeUpContentMovement::MoveContent}};
    return table;
}

const engine::MethodTable& DressUpContentMovementScript::Methods() const {
    static const engine::MethodTableOf<DressUpContentMovementScript> table{
        {"MoveContent", &DressUpContentMovementScript::MoveContent}};
    return table;
}

}  // namespace game
