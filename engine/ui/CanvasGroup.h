#pragma once
#include <algorithm>

#include "engine/Behaviour.h"

namespace engine {

// Fades and gates a UI subtree. interactable = false: a press on the subtree is taken and
// dropped (nothing below gets it). blocksRaycasts = false: the subtree is not a target at
// all, so a press passes to whatever lies below. Alpha does not affect hits.
class CanvasGroup : public Behaviour {
public:
    bool interactable = true;
    bool blocksRaycasts = true;

    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = std::clamp(a, 0.0f, 1.0f); }

private:
    float alpha_ = 1;
};

}  // namespace engine
