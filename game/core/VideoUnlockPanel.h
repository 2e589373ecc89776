#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

class DestroyableRewardedAdCaller_TQ;

// The video-unlock panel over a previewed item: its watch button asks for the previewed
// lock's video, its cross ends the preview (the committed outfit comes back). A granted
// video closes it, the lock having committed the item. Contest and decoration scenes share it.
class VideoUnlockPanel : public engine::Behaviour {
public:
    // Set by the scene builder.
    engine::Ref<engine::GameObject> WatchBtn, CrossBtn;

    // The lock's preview button: the panel opens over that lock's item.
    void Open(DestroyableRewardedAdCaller_TQ& lock);
    void Watch();  // the watch button
    void Cross();  // the cross
    // The previewed lock's video was watched: the item is committed, the panel goes.
    void Rewarded();

    engine::RequiredRefList RequiredRefs() const override { return {{"WatchBtn", WatchBtn}, {"CrossBtn", CrossBtn}}; }
    const engine::MethodTable& Methods() const override;

private:
    void Close();
    engine::Ref<DestroyableRewardedAdCaller_TQ> lock_;
};

}  // namespace game
