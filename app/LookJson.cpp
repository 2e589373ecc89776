/*
 * Builds a JSON snapshot of one game object from its transform, flags and components. The
 * transform, flags and time scale are written for every object, while image, renderer, animator,
 * particles and canvasOrder appear only when there is something to report, so a reader must take a
 * missing key as "not there". Keys stay in the order they are added here, as ordered_json keeps
 * them.
 */
#include "app/LookJson.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace app {

namespace {
using Json = nlohmann::ordered_json;

Json Vec(engine::Vec3 v) { return Json::array({v.x, v.y, v.z}); }
Json Rgba(engine::Color c) { return Json::array({c.r, c.g, c.b, c.a}); }

// Walks from the object itself up through its parents, so the nearest canvas wins: with one canvas
// nested in another, a button in the inner one reports the inner one's order. Null when the walk
// passes the root without finding a canvas.
const engine::Canvas* DrawingCanvas(const engine::GameObject& object) {
    for (const engine::GameObject* at = &object; at; at = at->parent())
        if (auto* canvas = at->GetComponent<engine::Canvas>()) return canvas;
    return nullptr;
}
}  // namespace

Json LookJson(const engine::GameObject& object) {
    Json look;
    look["path"] = object.Path();
    look["active"] = object.activeSelf();
    look["activeInHierarchy"] = object.activeInHierarchy();
    // Each inner pair starts with a string, which makes the JSON library build an object here
    // rather than an array.
    look["local"] = {{"position", Vec(object.localPosition())},
                     {"scale", Vec(object.localScale())},
                     {"rotationZ", object.transform.localRotationZ}};
    look["world"] = {{"position", Vec(object.position())},
                     {"scale", Vec(object.lossyScale())},
                     {"rotationZ", object.rotationZ()}};
    if (auto* image = object.GetComponent<engine::Image>())
        look["image"] = {{"enabled", image->enabled()},
                         {"color", Rgba(image->color)},
                         {"fill", image->fillAmount()},
                         {"sprite", image->sprite.name}};
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>())
        look["renderer"] = {{"enabled", sprite->enabled()}, {"color", Rgba(sprite->color)}};
    if (auto* animator = object.GetComponent<engine::Animator>())
        look["animator"] = {{"enabled", animator->enabled()}, {"state", animator->currentState()},
                            {"time", animator->stateTime()}};
    if (auto* ps = object.GetComponent<engine::ParticleSystem>())
        look["particles"] = {{"playing", ps->isPlaying()}, {"requests", ps->requests.size()},
                             {"startColor", Rgba(ps->startColor)}};
    if (const engine::Canvas* canvas = DrawingCanvas(object)) look["canvasOrder"] = canvas->effectiveSortingOrder();
    look["timeScale"] = engine::Time::timeScale();
    return look;
}

}  // namespace app
