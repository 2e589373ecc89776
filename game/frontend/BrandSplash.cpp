/*
 * Plays the splash as a chain in which the completion of one tween starts the next: background,
 * girl, letters by index, caption. An object that is not set is skipped and the chain goes
 * straight on to the following step. Callbacks go through Then, so the chain simply ends if the
 * splash is gone.
 */
#include "game/frontend/BrandSplash.h"

#include <functional>

#include "engine/tween/Tweens.h"

namespace game {

namespace {
using engine::Ease;
using engine::Tweens;

// Runs `next` on the splash only while it is still there.
std::function<void()> Then(NewLoadingTumblewickScript* self, std::function<void(NewLoadingTumblewickScript&)> next) {
    return [ref = engine::Ref<NewLoadingTumblewickScript>(self), next = std::move(next)] {
        if (auto* s = ref.Get()) next(*s);
    };
}
}  // namespace

void NewLoadingTumblewickScript::Start() {
    // Captures nothing, so it can run at once when there is no background or be handed to Then for
    // later.
    auto girl = [](NewLoadingTumblewickScript& s) {
        auto* g = s.Girl.Get();
        if (!g) return s.PopLetter(0);
        Tweens::Scale(*g, 1, 0.4f).SetEase(Ease::OutBack).OnComplete(Then(&s, [](auto& t) { t.PopLetter(0); }));
    };
    auto* bg = Background.Get();
    if (!bg) return girl(*this);
    Tweens::LocalMove(*bg, {0, 0, 0}, 1).SetEase(Ease::OutBack).OnComplete(Then(this, girl));
}

// Calls itself with the next index until the letters run out: 0, 1 and 2 pop for 0.3 s apiece, and
// 3 shows the caption.
void NewLoadingTumblewickScript::PopLetter(size_t index) {
    if (index >= Letters.size()) return ShowCaption();
    auto* letter = Letters[index].Get();
    if (!letter) return PopLetter(index + 1);
    Tweens::Scale(*letter, 1, 0.3f).SetEase(Ease::OutBack).OnComplete(Then(this, [index](auto& s) {
        s.PopLetter(index + 1);
    }));
}

void NewLoadingTumblewickScript::ShowCaption() {
    if (auto* caption = BrandCaption.Get()) caption->SetActive(true);
}

}  // namespace game
