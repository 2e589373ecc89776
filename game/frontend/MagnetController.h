#pragma once
#include "engine/Behaviour.h"
#include "engine/RequiredRef.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"

namespace game {

// The timed magnet: a video switches it on for about 16 s, its bar draining meanwhile.
class MagnetController : public engine::Behaviour {
public:
    static inline engine::Ref<MagnetController> instance;
    static inline bool MagnetInWorking = false;

    engine::Ref<engine::GameObject> MagnetBar, MagnetCol, Mainmenu;
    engine::Ref<engine::Image> MagneFillImg;

    void Start() override;
    void OnMagnetSuccess();

    engine::RequiredRefList RequiredRefs() const override {
        return {{"MagnetBar", MagnetBar}, {"MagneFillImg", MagneFillImg}, {"MagnetCol", MagnetCol}};
    }
    const engine::MethodTable& Methods() const override;

private:
    engine::Routine Drain();
};

// The magnet offer: its video badge hides when the magnet is free, the offer itself while
// the magnet works.
class MagnetAD : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> AdObj;

    void OnEnable() override;
    void Update() override;
    void RewardOnSuccess() {}

    engine::RequiredRefList RequiredRefs() const override { return {{"AdObj", AdObj}}; }
    const engine::MethodTable& Methods() const override;
};

}  // namespace game
