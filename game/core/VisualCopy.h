#pragma once
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Template.h"

namespace game {

// A copy of a scene object as it looks (its images and texts, its children's too) placed at
// a world position under a parent: what a flight clones when it flies a live scene object
// rather than a template. Behaviours are not copied.
engine::GameObject* CopyVisual(const engine::GameObject& source, engine::Vec3 worldPosition, engine::GameObject* parent);

// A template's copy made under its parent and placed at a world position.
engine::GameObject* CopyTemplateAt(const engine::Template& t, engine::Vec3 worldPosition, engine::GameObject* parent);

}  // namespace game
