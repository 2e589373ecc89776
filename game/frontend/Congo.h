#pragma once
#include "engine/Behaviour.h"
#include "engine/RequiredRef.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

// The congratulation panel: an interstitial, and its Continue grows in after 4 s.
class Congo : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Continue, Emoji;

    void OnEnable() override;
    void Close();

    engine::RequiredRefList RequiredRefs() const override { return {{"Continue", Continue}}; }
    const engine::MethodTable& Methods() const override;
};

}  // namespace game
