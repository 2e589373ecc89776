/*
 * Runs a lock object that keeps its parent button disabled until a rewarded video opens it. The
 * object's name doubles as its preference key, so Awake settles the name before OnEnable reads the
 * stored value. A nonzero value removes the lock at once; otherwise LockSystem can preview the
 * item and open the unlock panel. CallRewardedVideo requests the advertisement, and its callback
 * stores the key and, if the lock still exists, lets GrantReward press the parent button and
 * destroy the lock.
 */
#include "game/core/DestroyableRewardedAdCaller_TQ.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/core/GameConstants.h"
#include "game/core/LockedItemClick.h"
#include "game/core/StoredKeys.h"
#include "game/core/VideoUnlockPanel.h"
#include "game/minigames/cake/cakeDecorationScript.h"
#include "game/minigames/invitation/invitationCartScript.h"
#include "game/monetization/MonetizationServices.h"
#include "platform/Device.h"

namespace game {

namespace {
// The key check, the request and the reward end silently where an error stops them.
template <class F>
void Quietly(const char* what, F&& f) {
    // Nothing is rolled back: steps finished before the exception stay done, such as a key already
    // stored. Exceptions not derived from std::exception still pass through.
    try {
        f();
    } catch (const std::exception& e) {
        engine::Log::Debug("{} stopped: {}", what, e.what());
    }
}
}  // namespace

void DestroyableRewardedAdCaller_TQ::Awake() {
    if (!keyOnBareName) gameObject()->name = UnlockKeyName(gameObject()->name);
}

// This refers to the object's live name, so renaming the object changes the key, and code that may
// outlive the lock needs a copy.
const std::string& DestroyableRewardedAdCaller_TQ::UnlockKey() const { return gameObject()->name; }

void DestroyableRewardedAdCaller_TQ::OnEnable() {
    Quietly("The video lock's key check", [&] {
        // Zero means locked; any other value counts as an earlier unlock.
        int stored = engine::Prefs::GetInt(UnlockKey());
        if (stored != 0) return ApplyEarlierUnlock(stored);
        if (engine::Button* parent = ParentButton(*gameObject())) parent->SetEnabled(false);
    });
}

void DestroyableRewardedAdCaller_TQ::ApplyEarlierUnlock(int stored) {
    engine::Log::Debug("Rewarded Ad Showed Give Reward");
    // Only the stored value differs by type: a stored 3 stays 3 for TempUnlock, becomes 1 for
    // PremanentUnlock and 4 for VideoCountUnlock. The lock is removed in all three cases.
    switch (rewardedVideoType) {
        case RewardedVideoType::TempUnlock: break;
        case RewardedVideoType::PremanentUnlock: engine::Prefs::SetInt(UnlockKey(), 1); break;
        case RewardedVideoType::VideoCountUnlock: engine::Prefs::SetInt(UnlockKey(), stored + 1); break;
    }
    OpenParentInput(*gameObject());
    engine().Destroy(gameObject());
    if (rewardedVideoType == RewardedVideoType::PremanentUnlock) GameConstants::isToGiveNumber = true;
    if (showPopup && confirmationPopup) confirmationPopup->SetActive(false);
}

void DestroyableRewardedAdCaller_TQ::CallRewardedVideo() {
    Quietly("The video lock's request", [&] {
        // With no connection the request ends here, without a message or any change to the lock.
        if (!platform::Device::Current().internetReachable()) return;
        // The key is taken now: the reward may come after this lock or its scene is gone.
        std::string key = UnlockKey();
        engine::Ref<DestroyableRewardedAdCaller_TQ> self(this);
        MonetizationServices::Ads::ShowRewarded(
            [key = std::move(key), self] {
                // Storing the key comes first, so the unlock survives a lock that is already gone
                // or a reward step that throws; the next OnEnable under this key then finds 1 and
                // removes the lock.
                engine::Prefs::SetInt(key, 1);
                if (DestroyableRewardedAdCaller_TQ* lock = self.Get()) lock->GrantReward();
            },
            "SubGrid_ItemUnlock");
    });
}

// Gives the same reward without requesting an advertisement. It runs on a living lock, so it can
// read the key directly.
void DestroyableRewardedAdCaller_TQ::VideoWatches() {
    Quietly("The video lock's reward", [&] {
        engine::Prefs::SetInt(UnlockKey(), 1);
        GrantReward();
    });
}

void DestroyableRewardedAdCaller_TQ::GrantReward() {
    Quietly("The video lock's reward", [&] {
        engine::Button* parent = ParentButton(*gameObject());
        if (parent) parent->SetEnabled(true);
        else OpenParentInput(*gameObject());  // a collider-only parent still opens
        // The flag has to be cleared before the press: DressUp::ApplyDress stops at a preview
        // while it is set, and the rewarded item would not be committed.
        GameConstants::isLockedClicked = false;
        if (parent) ClickAsPlayer(*parent);
        // unlockPanel is still read below, so this relies on Destroy leaving the component alive
        // until the method returns.
        engine().Destroy(gameObject());
        GameConstants::isToGiveNumber = true;
        if (VideoUnlockPanel* panel = unlockPanel.Get()) panel->Rewarded();
    });
}

// Decides whether a locked press may show its item. Outside an event it may; for "Cake" it needs a
// live instance whose CountGrid is not 1, so 2 shows the item and 1 does not. An event name not
// listed here shows none.
bool DestroyableRewardedAdCaller_TQ::PreviewShows() {
    if (!GameConstants::IsEventSelected) return true;
    const std::string& event = GameConstants::EventName;
    if (event == "Bouquet") return true;
    if (event == "Cake") return cakeDecorationScript::ins && cakeDecorationScript::ins->CountGrid != 1;
    if (event == "Invitadion") return invitationCartScript::Instance && invitationCartScript::Instance->GirdCount != 1;
    return false;
}

void DestroyableRewardedAdCaller_TQ::LockSystem() {
    // Set before the click list runs, so that a dress item applied by it counts as a preview. The
    // list is invoked directly because OnEnable has disabled the button.
    GameConstants::isLockedClicked = true;
    if (PreviewShows())
        if (engine::Button* parent = ParentButton(*gameObject())) parent->onClick.Invoke();
    // The panel is the way out of the preview, also in a step that shows none (the flag is
    // set all the same): its watch button or its cross.
    if (VideoUnlockPanel* panel = unlockPanel.Get()) panel->Open(*this);
}

const engine::MethodTable& DestroyableRewardedAdCaller_TQ::Methods() const {
    static const engine::MethodTableOf<DestroyableRewardedAdCaller_TQ> table{
        {"CallRewardedVideo", &DestroyableRewardedAdCaller_TQ::CallRewardedVideo},
        {"VideoWatches", &DestroyableRewardedAdCaller_TQ::VideoWatches},
        {"LockSystem", &DestroyableRewardedAdCaller_TQ::LockSystem},
        {"RewardedVideoFailed", &DestroyableRewardedAdCaller_TQ::RewardedVideoFailed},
    };
    return table;
}

}  // namespace game
