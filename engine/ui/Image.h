/*
 * Holds an image's sprite, colour and fill as component data; the fill amount is private so that
 * writes go through the clamp to 0 to 1.
 */
#pragma once
#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Behaviour {
public:
    Sprite sprite;
    Color color;  // components unclamped
    bool raycastTarget = true;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = std::clamp(v, 0.0f, 1.0f); }
    void SetNativeSize();

private:
    float fillAmount_ = 1;
};

}  // namespace engine
