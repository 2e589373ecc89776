/*
 * Gives each kind of accessory its own entrance on top of the common dressing step. An override
 * calls DressUp::ApplyDress to put the item on, then sets a starting scale, fill or alpha on the
 * target and tweens it to its resting value, with particles taken from the manager in most cases.
 * The starting value has to be set before its tween begins, or there would be nothing to animate.
 * Empty targets skip the animation but not the dressing.
 */
#include "game/core/Accessories.h"

#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameConstants.h"

namespace game {

using engine::Ease;
using engine::Tweens;
using engine::Vec3;

namespace {
// Sets the fill at once and tweens it to 1, so from is the share of the picture visible in the
// first frame: 0 reveals it from nothing, 0.1 from a tenth.
void FillIn(engine::Image* image, float from, float duration) {
    if (!image) return;
    image->SetFillAmount(from);
    Tweens::Fill(*image, 1, duration);
}

void Transparent(engine::Image* image) {
    if (image) image->color.a = 0;
}

void FadeIn(engine::Image* image, float duration) {
    if (image) Tweens::Fade(*image, 1, duration);
}
}  // namespace

void shoes::ApplyDress(int num) {
    DressUp::ApplyDress(num);
    FillIn(TargetImage(), 0, 0.5f);
    PlayEffect(Manager().ShoesParticles);
}

void Glove::ApplyDress(int num) {
    DressUp::ApplyDress(num);
    FillIn(TargetImage(), 0, 0.5f);
    PlayEffect(Manager().BangelAndMehndiParticles);
}

void Bangels::ApplyDress(int num) {
    DressUp::ApplyDress(num);
    if (targetChObject) {
        targetChObject->SetLocalScale({1.1f, 1.1f, 1.1f});
        // OutBack runs past the goal and settles back, so the item shrinks from 1.1 to a little
        // under 1 and then returns to 1.
        Tweens::Scale(*targetChObject, 1, 0.5f).SetEase(Ease::OutBack);
    }
    PlayEffect(Manager().BangelAndMehndiParticles);
}

void Bouqets::ApplyDress(int num) {
    DressUp::ApplyDress(num);
    if (targetChObject) {
        targetChObject->SetLocalScale({1.1f, 1.1f, 1});
        Tweens::Scale(*targetChObject, 1, 0.5f);
    }
    ShowHolder(9, false);
    PlayEffect(Manager().BagParticle);
}

void Bag::ApplyDress(int num) {
    DressUp::ApplyDress(num);
    if (auto* a = targetChObject ? targetChObject->GetComponent<engine::Animator>() : nullptr) {
        // Rebind returns the animator to its initial state, so picking another bag plays the
        // animation from the beginning again.
        a->Rebind();
        a->SetEnabled(true);
    }
    ShowHolder(8, false);
    PlayEffect(Manager().BagParticle);
}

void Dupata::ApplyDress(int num) {
    DressUp::ApplyDress(num);
    // The animation is on this component's own object, not on targetChObject as in the other
    // accessories.
    engine::GameObject* own = gameObject();
    own->SetLocalScale({1.1f, 1.1f, 1.1f});
    FillIn(own->GetComponent<engine::Image>(), 0.1f, 1);
    Tweens::Scale(*own, 1, 1);
    PlayEffect(Manager().DressParticle);
}

void Nacklace::ApplyDress(int num) {
    DressUp::ApplyDress(num);
    if (!targetChObject) return;
    targetChObject->SetLocalScale({0.3f, 0.3f, 0});
    // The alpha goes to zero first so that the fade starts from invisible even when an earlier
    // necklace was fully shown.
    Transparent(TargetImage());
    FadeIn(TargetImage(), 0.6f);
    Tweens::Scale(*targetChObject, 0.2818585f, 0.3f).SetEase(Ease::OutBack);
}

void Earing::ApplyDress(int num) {
    DressUp::ApplyDress(num);
    PlayEffect(Manager().EaringParticle);
    engine::Image* image = TargetImage();
    // When there is no sprite for num, the image keeps the picture it has.
    if (const engine::Sprite* s = ItemSprite(TargetChObjectShapesAssign, num, "item"); s && image) image->sprite = *s;
    if (!targetChObject) return;
    targetChObject->SetLocalScale({0.31f, 0.31f, 0});
    Transparent(image);
    FadeIn(image, 0.6f);
    Tweens::Scale(*targetChObject, 0.29f, 0.3f).SetEase(Ease::OutBack);
}

void Crown::ApplyDress(int num) {
    // Shrunk to nothing before the base call, so the crown is not seen at its old size before it
    // grows to 0.2393648.
    if (targetChObject) targetChObject->SetLocalScale({0, 0, 1});
    DressUp::ApplyDress(num);
    PlayEffect(Manager().BindiAndMathaPatiParticle);
    if (targetChObject) Tweens::Scale(*targetChObject, 0.2393648f, 0.5f).SetEase(Ease::OutBack);
    PlayEffect(Manager().shurgParticle);
}

void Kalrie::ApplyDress(int num) {
    if (KaliraBas) KaliraBas->SetActive(true);
    // This looks up the category currently selected, which need not be this one, and restarts the
    // animator on that category's target before the item is applied.
    if (DressUp* open = Manager().GetRequiredTargetType(GameConstants::SelectedState))
        if (auto* a = open->targetChObject ? open->targetChObject->GetComponent<engine::Animator>() : nullptr) {
            a->Rebind();
            a->SetEnabled(true);
        }
    DressUp::ApplyDress(num);
}

void Kalrie::DellItems() {
    DressUp::DellItems();
    if (KaliraBas) KaliraBas->SetActive(false);
}

}  // namespace game
