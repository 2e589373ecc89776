// The loader "Loading2"'s toys: a spinner, rising emojis, a scrolling icon strip, a
// blinking tap hint, caption pops, and the tween stutter over all of it.
#include <string>
#include <vector>

#include "engine/SceneBuilder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/frontend/EffectSlides.h"
#include "game/frontend/FrontSwitches.h"
#include "game/frontend/IdleGrid.h"
#include "game/frontend/LoadingToys.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/EffectPlacement.h"
#include "game/scenes/SceneEffects.h"

namespace game {

namespace {
using engine::GameObject;

GameObject* Picture(engine::SceneBuilder& s, GameObject* parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                    std::string sprite) {
    GameObject* go = s.Image(parent, std::move(name), at, size, SceneSprite(std::move(sprite), size));
    go->GetComponent<engine::Image>()->raycastTarget = false;  // the whole screen is the tap
    return go;
}

// A quick swell that ends with the operation `last` on the object's own behaviours.
void Pop(GameObject* go, std::string state, const char* last) {
    go->AddComponent<engine::Animator>(std::vector<engine::AnimatorState>{
        {.name = std::move(state),
         .length = 0.5f,
         .events = {{0.5f, last}},
         .tracks = {engine::AnimationTrack::LocalScale(
             "", {{0, {0.8f, 0.8f, 1}}, {0.25f, {1.1f, 1.1f, 1}}, {0.5f, {1, 1, 1}}})}}});
}

void PlaceEmojis(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* emojis = s.Object("Emojis", canvas);
    auto& rise = emojis->AddComponent<collageGirlloadingAnim>();
    rise.Emoji1 = Picture(s, emojis, "Emoji1", {-300, -1400}, {160, 160}, "loading/emoji_1");
    rise.Emoji2 = Picture(s, emojis, "Emoji2", {300, -1400}, {160, 160}, "loading/emoji_2");
    // Each rise ends on x 0: the emojis climb up the middle.
    emojis->AddComponent<destroySelf>().time = 7;
}

void PlaceIconsStrip(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* holder = s.Object("IconsStripHolder", canvas);
    GameObject* strip = Picture(s, holder, "IconsStrip", {0, 250}, {900, 140}, "loading/icons_strip");
    strip->AddComponent<IconsObj>()._Icons = strip;
}
}  // namespace

void PlaceLoading2Effects(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* spinner = Picture(s, canvas, "LoadingSpinner", {0, -300}, {160, 160}, "loading/spinner");
    spinner->AddComponent<Z>().multiple = 200;
    canvas->AddComponent<ForStop>();
    GameObject* sparkles = s.Object("LoadingSparkles", canvas);
    sparkles->AddComponent<engine::ParticleSystem>().loop = true;
    canvas->AddComponent<PsOff>().PsObj = sparkles;
    PlaceEmojis(s, canvas);
    PlaceIconsStrip(s, canvas);
    if (GameObject* tap = Named(canvas, "TapToContinue")) {
        GameObject* hint = Picture(s, tap, "TapHint", {0, -90}, {80, 80}, "loading/tap_hint");
        hint->AddComponent<Blink2>();
        tap->AddComponent<destroyAnim>();
        Pop(tap, "TapPop", "stopAnim");
    }
    if (GameObject* caption = Named(canvas, "LoadingCaption")) {
        caption->AddComponent<stopanim>();
        Pop(caption, "CaptionPop", "StopAnim");
    }
}

}  // namespace game
