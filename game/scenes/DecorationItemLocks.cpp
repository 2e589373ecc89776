// The locks a decoration scene lays over its item buttons.
#include "game/scenes/DecorationItemLocks.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DestroyableRewardedAdCaller_TQ.h"
#include "game/core/LevelLockScript.h"
#include "game/core/VideoUnlockPanel.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/SceneLabels.h"

namespace game {

using engine::GameObject;

// The lock is a button parented to the item at {0, 0} with the item's size, so it covers the item
// exactly and is what takes the press. The one `price` argument feeds both `_CoinToUnlock` and the
// label, which keeps the shown and the charged amount equal. `openHandler` is bound by name, so it
// has to be a handler of LevelLockScript.
GameObject* BuildDecorationCoinLock(engine::SceneBuilder& s, GameObject* item, std::string name, int price,
                                    engine::Vec2 size, const char* openHandler, int fontSize) {
    GameObject* lockObj = s.Button(item, std::move(name), {0, 0}, size, SceneSprite("ui/lock", size));
    // Alpha 0.75 lets a quarter of the item show through the tint.
    lockObj->GetComponent<engine::Image>()->color = {0.2f, 0.2f, 0.25f, 0.75f};
    auto& lock = lockObj->AddComponent<LevelLockScript>();
    lock._CoinToUnlock = price;
    lock.keyOnBareName = true;
    lock.CoinsText = Label(s, lockObj, std::to_string(price), fontSize)->GetComponent<engine::Text>();
    s.OnClick(lockObj, lock, openHandler);
    return lockObj;
}

// Built like the coin lock, except that the handler is fixed and the lock points at a panel the
// whole scene shares. That panel therefore has to be built before the locks.
GameObject* BuildDecorationVideoLock(engine::SceneBuilder& s, GameObject* item, std::string name, engine::Vec2 size,
                                     VideoUnlockPanel* panel, int fontSize) {
    GameObject* lockObj = s.Button(item, std::move(name), {0, 0}, size, SceneSprite("ui/video_lock", size));
    lockObj->GetComponent<engine::Image>()->color = {0.25f, 0.15f, 0.35f, 0.75f};
    auto& lock = lockObj->AddComponent<DestroyableRewardedAdCaller_TQ>();
    lock.rewardedVideoType = RewardedVideoType::PremanentUnlock;
    lock.keyOnBareName = true;
    lock.unlockPanel = panel;
    Label(s, lockObj, "Video", fontSize);
    s.OnClick(lockObj, lock, "LockSystem");
    return lockObj;
}

}  // namespace game
