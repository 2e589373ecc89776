/*
 * Turns a game object and its descendants into ordered JSON by recursion, one node per object,
 * with keys in the order they are written here. Each node gathers what it needs in a single pass
 * over the components, then adds the optional keys only where they apply, so a missing key also
 * tells the reader something.
 */
#include "app/TreeJson.h"

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/SpriteMask.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"  // a part-filled bar shows its fill

namespace app {

namespace {
// Samples a side when a masked sprite's shown part is measured.
constexpr int kCoverageSamples = 32;
}  // namespace

std::string ShortTypeName(const engine::Component& component) {
    std::string name = component.TypeName();
    size_t colon = name.rfind("::");
    // For "engine::Button" the last "::" is at 6, so the name starts at 8; a name without "::"
    // comes back whole.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

nlohmann::ordered_json TreeJson(const engine::GameObject& object) {
    nlohmann::ordered_json node;
    node["name"] = object.name;
    node["active"] = object.activeSelf();
    auto components = nlohmann::ordered_json::array();
    const engine::Text* text = nullptr;
    const engine::Image* image = nullptr;
    for (const auto& c : object.components()) {
        if (!c->IsAlive()) continue;
        std::string type = ShortTypeName(*c);
        if (auto* b = dynamic_cast<const engine::Behaviour*>(c.get()); b && !b->enabled()) type += " (disabled)";
        components.push_back(type);
        // The first live Text and the first live Image win, even when disabled.
        if (!text) text = dynamic_cast<const engine::Text*>(c.get());
        if (!image) image = dynamic_cast<const engine::Image*>(c.get());
    }
    node["components"] = components;
    // No "fill" key means no image or a full one.
    if (image && image->fillAmount() < 1) node["fill"] = image->fillAmount();  // a bar part-filled
    if (text) node["text"] = text->text;
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>();
        sprite && sprite->maskInteraction != engine::SpriteMaskInteraction::None)
        node["coverage"] = engine::MaskCoverage(*sprite, kCoverageSamples);
    if (object.childCount() > 0) {
        auto children = nlohmann::ordered_json::array();
        for (const auto* child : object.children())
            if (child->IsAlive()) children.push_back(TreeJson(*child));
        node["children"] = children;
    }
    return node;
}

}  // namespace app
