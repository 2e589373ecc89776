/*
 * Changes the background across up to three image layers. The target and Bg3 get the new picture
 * straight away, while Bg2 dims and swaps later in a tween callback. Removal puts defBg on every
 * layer that exists.
 */
#include "game/core/BgFamily.h"

#include "engine/tween/Tweens.h"

namespace game {

using engine::Tweens;

namespace {
engine::Image* ImageOn(const engine::Ref<engine::GameObject>& obj) {
    return obj ? obj->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void Bg::ApplyDress(int num) {
    DressUp::ApplyDress(num);
    engine::Image* target = TargetImage();
    const engine::Sprite* picture = ItemSprite(TargetChObjectShapesAssign, num, "background");
    if (target) Tweens::Fade(*target, 0, 0.01f);
    if (picture) {
        if (target) target->sprite = *picture;
        if (auto* third = ImageOn(Bg3)) third->sprite = *picture;
    }
    if (engine::Image* second = ImageOn(Bg2)) {
        // The callback runs half a second later, when the layer may be gone, so it holds a
        // reference it can test and its own copy of the sprite.
        engine::Ref<engine::Image> secondRef(second);
        // With no picture for num, the layer dims to 0.3 and comes back with the sprite it had.
        engine::Sprite next = picture ? *picture : second->sprite;
        Tweens::Fade(*second, 0.3f, 0.5f).OnComplete([secondRef, next] {
            if (!secondRef) return;
            secondRef->sprite = next;
            Tweens::Fade(*secondRef, 1, 0.01f);
        });
    }
    if (target) Tweens::Fade(*target, 1, 0.5f);
}

void Bg::DellItems() {
    DressUp::DellItems();
    engine::Image* target = TargetImage();
    if (target) Tweens::Fade(*target, 1, 0.01f);
    for (engine::Image* image : {target, ImageOn(Bg2), ImageOn(Bg3)})
        if (image) image->sprite = defBg;
    // The background has to stay active after removal, whatever the base call did to the object.
    if (targetChObject) targetChObject->SetActive(true);
}

}  // namespace game
