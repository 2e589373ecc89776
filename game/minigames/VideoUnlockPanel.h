#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class DestroyableRewardedAdCaller_TQ;

// A decoration scene's video-unlock panel, opened for one video lock: its watch button asks
// for that lock's video; once the lock is granted (and gone) the panel closes.
class VideoUnlockPanel : public engine::Behaviour {
public:
    void OpenFor(DestroyableRewardedAdCaller_TQ& lock);
    void Watch();
    void Update() override;

    DestroyableRewardedAdCaller_TQ* lock() const { return lock_.Get(); }

    const engine::MethodTable& Methods() const override;

private:
    engine::Ref<DestroyableRewardedAdCaller_TQ> lock_;
    bool open_ = false;
};

// On a video lock's own button: the preview, then the panel for this lock.
class VideoLockPreview : public engine::Behaviour {
public:
    engine::Ref<DestroyableRewardedAdCaller_TQ> lock;
    engine::Ref<VideoUnlockPanel> panel;

    void Preview();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game
