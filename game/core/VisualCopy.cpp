/*
 * Makes the objects that flights move around the screen, either by rebuilding a live object's
 * images and texts node by node or by instantiating a template. Both ways end with the copy at the
 * given world position under the given parent.
 */
#include "game/core/VisualCopy.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// Recurses depth first, so children are created under the copied node and keep their local
// transforms. Only the listed image and text fields carry over; a newly needed visual field must
// be added here.
engine::GameObject* CopyTree(const engine::GameObject& source, engine::GameObject* parent) {
    engine::GameObject* copy = source.engine().CreateObject(source.name + "(Clone)", parent);
    copy->tag = source.tag;
    copy->layer = source.layer;
    copy->transform = source.transform;
    if (auto* image = source.GetComponent<engine::Image>()) {
        auto& to = copy->AddComponent<engine::Image>();
        to.sprite = image->sprite;
        to.color = image->color;
        to.raycastTarget = false;  // a flying copy never takes a press
        to.SetFillAmount(image->fillAmount());
    }
    if (auto* text = source.GetComponent<engine::Text>()) {
        auto& to = copy->AddComponent<engine::Text>();
        to.text = text->text;
        to.color = text->color;
        to.fontSize = text->fontSize;
    }
    for (const engine::GameObject* child : source.children()) CopyTree(*child, copy);
    // The active flag is copied last, once components and children are in place.
    copy->SetActive(source.activeSelf());
    return copy;
}
}  // namespace

engine::GameObject* CopyVisual(const engine::GameObject& source, engine::Vec3 worldPosition, engine::GameObject* parent) {
    // Built without a parent and positioned first, so that the reparenting has a world position to
    // keep.
    engine::GameObject* copy = CopyTree(source, nullptr);
    copy->SetPosition(worldPosition);
    copy->SetParent(parent, true);
    return copy;
}

engine::GameObject* CopyTemplateAt(const engine::Template& t, engine::Vec3 worldPosition, engine::GameObject* parent) {
    engine::GameObject* copy = engine::Engine::Current().Instantiate(t, parent);
    if (copy) copy->SetPosition(worldPosition);
    return copy;
}

}  // namespace game
