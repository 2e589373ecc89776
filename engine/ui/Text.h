/*
 * Plain data for a label, which by default is no raycast target.
 */
#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class Text : public Behaviour {
public:
    std::string text;
    Color color;
    int fontSize = 40;
    bool raycastTarget = false;
};

}  // namespace engine
