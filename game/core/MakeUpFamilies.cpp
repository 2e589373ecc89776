/*
 * Adds each make-up family's own touches to the shared dress-up steps. ApplyDress first runs the
 * base version, then sets extra sprites, fades or effects; item numbers count from 1, while the
 * temp indexes kept in GameConstants count from 0. DellItems runs the base removal and then puts a
 * default picture back.
 */
#include "game/core/MakeUpFamilies.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameConstants.h"

namespace game {

using engine::Tweens;

namespace {
engine::Image* ImageOn(engine::GameObject* obj) { return obj ? obj->GetComponent<engine::Image>() : nullptr; }

void FadeInFrom(engine::Image* image, float alpha, float duration) {
    if (!image) return;
    // The alpha drops at once, so the new picture starts faint and the tween brings it to full.
    image->color.a = alpha;
    Tweens::Fade(*image, 1, duration);
}

void ShowWith(engine::GameObject* target, const engine::Sprite& sprite) {
    if (!target) return;
    target->SetActive(true);
    if (auto* image = ImageOn(target)) image->sprite = sprite;
}

// The counterpart of ShowWith for eyes drawn by a SpriteRenderer, where there is no UI Image to
// set.
void ShowLens(const engine::Ref<engine::GameObject>& eye, const engine::Sprite& sprite) {
    if (!eye) return;
    eye->SetActive(true);
    if (auto* r = eye->GetComponent<engine::SpriteRenderer>()) r->sprite = sprite;
}
}  // namespace

void SkinTone::ApplyDress(int num) {
    DressUp::ApplyDress(num);
    if (const engine::Sprite* s = ItemSprite(TargetChObjectShapesAssign, num, "skin"))
        ShowWith(targetChObject.Get(), *s);
    // Goes through the virtual FaceObject, so the Face class reuses this method with its Face1
    // field.
    engine::GameObject* face = FaceObject();
    if (const engine::Sprite* s = ItemSprite(FaceImages, num, "face"))
        if (auto* image = ImageOn(face)) image->sprite = *s;
    PlayEffect(Manager().MakeUpParticle);
    FadeInFrom(ImageOn(face), 0, 0.8f);
}

void SkinTone::DellItems() {
    DressUp::DellItems();
    if (targetChObject) targetChObject->SetActive(true);
    if (!TargetChObjectShapesAssign.empty())
        if (auto* own = ImageOn(gameObject())) own->sprite = TargetChObjectShapesAssign.front();
    // The first entry serves as the default face; an empty list leaves the current picture in
    // place.
    if (!FaceImages.empty())
        if (auto* image = ImageOn(FaceObject())) image->sprite = FaceImages.front();
}

void Blush::ApplyDress(int num) {
    DressUp::ApplyDress(num);
    PlayEffect(Manager().MakeUpParticle);
}

void LipStick::ApplyDress(int num) {
    DressUp::ApplyDress(num);
    // Item 3 is stored as index 2.
    GameConstants::tempLipsNo = num - 1;
    PlayEffect(Manager().MakeUpParticle);
    FadeInFrom(TargetImage(), 0, 0.8f);
}

void LipStick::DellItems() {
    DressUp::DellItems();
    ShowWith(targetChObject.Get(), DefaultLips);
}

void Hair::ApplyDress(int num) {
    DressUp::ApplyDress(num);
    if (targetChObject) {
        // Starts about 6% above kWornScale, so the hair visibly settles into place over half a
        // second.
        targetChObject->SetLocalScale({0.26f, 0.26f, 0.26f});
        Tweens::Scale(*targetChObject, kWornScale, 0.5f);
    }
    GameConstants::tempHairNo = num - 1;
    PlayEffect(Manager().shurgParticle);
}

void Hair::DellItems() {
    DressUp::DellItems();
    if (!targetChObject) return;
    ShowWith(targetChObject.Get(), DefulatHair);
    if (auto* image = TargetImage()) {
        // Sizing comes after ShowWith because the native size is taken from the sprite now
        // assigned.
        image->SetNativeSize();
        image->SetEnabled(true);
    }
    targetChObject->SetLocalPosition({-18.6f, 418.5f, 0});
    targetChObject->SetLocalScale({1, 1, 1});  // the default hair is drawn at its own size
}

void Eyes::ApplyDress(int num) {
    DressUp::ApplyDress(num);
    GameConstants::tempEyesNo = num - 1;
    PlayEffect(Manager().MakeUpParticle);
    if (auto* image = TargetImage()) {
        // Also resets any tint to white; the eyes start at 0.3 alpha so they never vanish
        // completely during the change.
        image->color = {1, 1, 1, 0.3f};
        Tweens::Fade(*image, 1, 0.8f);
    }
}

void Eyes::DellItems() {
    DressUp::DellItems();
    ShowWith(targetChObject.Get(), DefualtEye);
}

void EyeLans::ApplyDress(int num) {
    DressUp::ApplyDress(num);
    if (const engine::Sprite* s = ItemSprite(TargetChObjectShapesAssign, num, "lens"))
        if (auto* r = TargetObjLeft ? TargetObjLeft->GetComponent<engine::SpriteRenderer>() : nullptr) r->sprite = *s;
}

void EyeLans::DellItems() {
    DressUp::DellItems();
    ShowLens(TargetObjLeft, LensDefultImage);
    ShowLens(TargetObjRight, LensDefultImage);
}

}  // namespace game
