#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RequiredRef.h"
#include "engine/Template.h"

namespace game {

// The painting surface of a cake painted freely: while the finger is over it in the cream
// step, each step leaves a mask copy where the finger is; the 150th shows the whole cream.
class MaskDetect_MN : public engine::Behaviour {
public:
    static constexpr int kCopiesToComplete = 150;

    engine::Template prefa;  // a sprite mask
    engine::Ref<engine::GameObject> mask;  // the last copy made
    engine::Ref<engine::GameObject> ParentObj, Next_btn, creem, hand;
    int gerated_count = 0;

    void Start() override;
    void OnMouseOver() override;

    engine::RequiredRefList RequiredRefs() const override;

private:
    void Complete();
    engine::Vec3 PointerWorld() const;
};

}  // namespace game
