/*
 * Ties the video-unlock panel to the one lock whose item is being previewed. Open stores the lock,
 * Watch passes the request to it, and both Cross and Rewarded end in Close, which forgets the lock
 * and brings the submit button back.
 */
#include "game/core/VideoUnlockPanel.h"

#include "engine/Log.h"
#include "game/core/Checker.h"
#include "game/core/DestroyableRewardedAdCaller_TQ.h"
#include "game/core/GameConstants.h"
#include "game/core/SceneLocator.h"
#include "game/core/UIControler.h"

namespace game {

namespace {
void ShowSubmit(Checker* checker, bool on) {
    UIControler* ui = checker ? checker->uIControler.Get() : nullptr;
    if (ui && ui->submitBtn) ui->submitBtn->SetActive(on);
}
}  // namespace

void VideoUnlockPanel::Open(DestroyableRewardedAdCaller_TQ& lock) {
    lock_ = &lock;
    Checker* checker = LocatorFor(*this);
    ShowSubmit(checker, false);
    if (UIControler* ui = checker ? checker->uIControler.Get() : nullptr) ui->setDataForLockedObect(GameConstants::GlowIndex);
    gameObject()->SetActive(true);
}

void VideoUnlockPanel::Watch() {
    // The panel stays open after the request; Rewarded or Cross closes it later. The lock is held
    // by a Ref, so one destroyed meanwhile leads to the warning and Cross.
    if (DestroyableRewardedAdCaller_TQ* lock = lock_.Get()) return lock->CallRewardedVideo();
    engine::Log::Warning("The video-unlock panel has no lock to ask a video for; it closes");
    Cross();
}

void VideoUnlockPanel::Cross() {
    // With no Checker to end the preview, the locked-click flag is cleared directly.
    if (Checker* checker = LocatorFor(*this)) checker->CloseGridBtn();
    else GameConstants::isLockedClicked = false;
    Close();
}

void VideoUnlockPanel::Rewarded() { Close(); }

void VideoUnlockPanel::Close() {
    lock_.Reset();
    ShowSubmit(LocatorFor(*this), true);
    gameObject()->SetActive(false);
}

const engine::MethodTable& VideoUnlockPanel::Methods() const {
    static const engine::MethodTableOf<VideoUnlockPanel> table{
        {"Watch", &VideoUnlockPanel::Watch},
        {"Cross", &VideoUnlockPanel::Cross},
    };
    return table;
}

}  // namespace game
