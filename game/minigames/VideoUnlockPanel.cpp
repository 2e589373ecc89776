/*
 * Links a video lock to the panel offering its unlock: Preview calls the lock and opens the panel
 * for it, Watch asks that lock for a video, and Update hides the panel once the lock is gone.
 */
#include "game/minigames/VideoUnlockPanel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/core/DestroyableRewardedAdCaller_TQ.h"

namespace game {

void VideoUnlockPanel::OpenFor(DestroyableRewardedAdCaller_TQ& lock) {
    // Opening for another lock replaces the earlier one, so Watch acts on the latest.
    lock_ = &lock;
    open_ = true;
    gameObject()->SetActive(true);
}

void VideoUnlockPanel::Watch() {
    DestroyableRewardedAdCaller_TQ* lock = lock_.Get();
    if (!lock) return engine::Log::Error("The video-unlock panel has no lock to ask a video for");
    lock->CallRewardedVideo();
}

// An empty lock_ alone doesn't mean a granted lock, as it is also empty before the first OpenFor;
// open_ tells the two apart.
void VideoUnlockPanel::Update() {
    // The granted lock destroys itself: its panel has nothing left to offer.
    if (open_ && !lock_) {
        open_ = false;
        gameObject()->SetActive(false);
    }
}

const engine::MethodTable& VideoUnlockPanel::Methods() const {
    static const engine::MethodTableOf<VideoUnlockPanel> table{{"Watch", &VideoUnlockPanel::Watch}};
    return table;
}

void VideoLockPreview::Preview() {
    DestroyableRewardedAdCaller_TQ* target = lock.Get();
    VideoUnlockPanel* shown = panel.Get();
    // Both are checked before LockSystem runs, so a preview doesn't start without a panel to show.
    if (!target || !shown) return engine::Log::Error("A video lock's preview lacks its lock or its panel");
    target->LockSystem();
    shown->OpenFor(*target);
}

const engine::MethodTable& VideoLockPreview::Methods() const {
    static const engine::MethodTableOf<VideoLockPreview> table{{"Preview", &VideoLockPreview::Preview}};
    return table;
}

}  // namespace game
