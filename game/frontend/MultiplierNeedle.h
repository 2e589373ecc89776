#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

// A segment of a multiplier bar.
class Picter_Id : public engine::Behaviour {
public:
    int Update_Id = 1;
    engine::Ref<engine::GameObject> ActiveMultipler;
};

// The needle: the segment it last entered sets the multiplier.
class GetImage_Id : public engine::Behaviour {
public:
    static inline int CurrentId = 0;
    static inline engine::Ref<GetImage_Id> instance;

    void Start() override { instance = this; }
    void OnCollisionEnter2D(engine::Collider2D& other) override;
    void OnCollisionExit2D(engine::Collider2D& other) override;
};

}  // namespace game
