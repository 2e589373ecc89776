#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

// Shows the next of three promotion images; the turn carries over between screens.
class CrossPromotionImages : public engine::Behaviour {
public:
    static inline int num = 0;  // the image shown last, for the whole process

    std::vector<engine::Ref<engine::GameObject>> CPImages;

    void Start() override;
    void CrossPeomotionObj_True();

    const engine::MethodTable& Methods() const override;
};

// A promotion button with the promoted product's address.
class CrossPromotionObj : public engine::Behaviour {
public:
    std::string url;

    void CrossPromtionInvoke();

    const engine::MethodTable& Methods() const override;
};

// The maker's page in the store.
class WithOutNetObj : public engine::Behaviour {
public:
    void MoreGames();

    const engine::MethodTable& Methods() const override;
};

}  // namespace game
