/*
 * Opens and closes two description panels as chains of tweens, each step starting when the one
 * before completes. A showing first resets its parts, slides the icon in and then grows the card,
 * title, description and button in turn. The contest panel ends its chain by slowing global time,
 * and a counter shared by OnEnable and DisablePop tells a late chain that its showing is over. The
 * free-mode panel leaves the time scale alone, plays sounds and schedules its own close. Both
 * close through one helper, which finally deactivates the panel.
 */
#include "game/core/DesciptionPanelOpen.h"

#include "engine/Engine.h"
#include "engine/tween/Tweens.h"

namespace game {

using engine::Ease;
using engine::Tweens;

namespace {
constexpr engine::Vec3 kIconOut{kDescriptionIconOutX, kDescriptionIconY, 0};
constexpr engine::Vec3 kIconIn{kDescriptionIconInX, kDescriptionIconY, 0};
constexpr float kSlow = 0.01f;

void Shrink(const engine::Ref<engine::GameObject>& go) {
    if (go) go->SetLocalScale({0, 0, 0});
}

// Grows `go` to scale 1, then runs `next`; a missing object is skipped.
void Grow(const engine::Ref<engine::GameObject>& go, float time, engine::Ease ease, std::function<void()> next) {
    // Calling `next` at once keeps the chain going, so one unset part can't block the parts after
    // it.
    if (!go) return next();
    Tweens::Scale(*go, 1, time).SetEase(ease).OnComplete(std::move(next));
}

// Close shrinks only the card and moves only the icon, so the title, description and button keep
// their grown scale until this resets them for the next showing.
void PlaceForOpening(const engine::Ref<engine::GameObject>& Icon, std::initializer_list<engine::Ref<engine::GameObject>> parts) {
    if (Icon) Icon->SetLocalPosition(kIconOut);
    for (auto& p : parts) Shrink(p);
}

// The shared close: the card out, then the icon out, then the panel away.
void Close(engine::GameObject& panel, const engine::Ref<engine::GameObject>& bg, const engine::Ref<engine::GameObject>& Icon) {
    // The callbacks hold a Ref rather than the reference, because they run after this function has
    // returned and must test whether the panel still exists.
    engine::Ref<engine::GameObject> self = &panel;
    auto iconOut = [self, Icon] {
        auto hide = [self] {
            if (self) self->SetActive(false);
        };
        // A missing card or icon drops only its own 0.5 s: with both the panel hides after 1 s of
        // tweening, with neither at once.
        if (!Icon) return hide();
        Tweens::LocalMove(*Icon, kIconOut, 0.5f).OnComplete(hide);
    };
    if (!bg) return iconOut();
    Tweens::Scale(*bg, 0, 0.5f).OnComplete(iconOut);
}
}  // namespace

void DesciptionPanelOpen::OnEnable() {
    PlaceForOpening(Icon, {LetsStyleBtn, bg, bridelTitle, BridelDescription});
    // The chain keeps its number by value. If the first showing takes 1 and the button then moves
    // the counter to 2, a late hold compares 1 with 2 and leaves time alone.
    const unsigned showing = ++opening_;
    auto hold = [this, showing] {
        if (showing != opening_) return;
        holding_ = true;
        engine::Time::SetTimeScale(kSlow);
    };
    // The steps are defined last to first because each lambda copies the one that follows it.
    auto button = [this, hold] { Grow(LetsStyleBtn, 0.5f, Ease::Unset, hold); };
    auto description = [this, button] { Grow(BridelDescription, 0.5f, Ease::OutBack, button); };
    auto title = [this, description] { Grow(bridelTitle, 0.5f, Ease::OutBack, description); };
    auto card = [this, title] { Grow(bg, 0.5f, Ease::OutBack, title); };
    if (!Icon) return card();
    Tweens::LocalMove(*Icon, kIconIn, 0.5f).SetEase(Ease::OutBack).OnComplete(card);
}

void DesciptionPanelOpen::OnLetsGoBtn() {
    // Ending the hold first also cancels one still pending, so an unfinished opening chain can't
    // slow time during the close.
    DisablePop();
    Close(*gameObject(), bg, Icon);
}

void DesciptionPanelOpen::DisablePop() {
    ++opening_;
    holding_ = false;
    engine::Time::SetTimeScale(1);
}

// Covers a panel hidden without its button; after a normal close it merely moves the counter once
// more.
void DesciptionPanelOpen::OnDisable() { DisablePop(); }

void DesciptionPanelOpen::LeaveCome() {
    if (Levebtn) Levebtn->SetActive(true);
}

const engine::MethodTable& DesciptionPanelOpen::Methods() const {
    static const engine::MethodTableOf<DesciptionPanelOpen> table{
        {"OnLetsGoBtn", &DesciptionPanelOpen::OnLetsGoBtn},
        {"DisablePop", &DesciptionPanelOpen::DisablePop},
        {"LeaveCome", &DesciptionPanelOpen::LeaveCome},
    };
    return table;
}

void DescriptionFreeMode::OnEnable() {
    PlaceForOpening(Icon, {LetsStyleBtn, bg, bridelTitle, BridelDescription});
    if (Levebtn) Levebtn->SetActive(false);
    // The 5 s run from enabling, not from the end of the chain. With every part present the chain
    // takes 0.5 + 0.3 + 0.2 + 0.2 + 0.3 = 1.5 s. The method is named by string, so a rename must
    // change it here too.
    Invoke("OnLetsGoBtn", 5);
    auto sound = [this] {
        if (EffectSound) EffectSound->Play();
    };
    auto button = [this, sound] {
        // The sound comes before Grow, so a step is heard even when its object is missing.
        sound();
        Grow(LetsStyleBtn, 0.3f, Ease::Unset, [] {});
    };
    auto description = [this, sound, button] {
        sound();
        Grow(BridelDescription, 0.2f, Ease::OutBack, button);
    };
    auto title = [this, sound, description] {
        sound();
        Grow(bridelTitle, 0.2f, Ease::OutBack, description);
    };
    auto card = [this, sound, title] {
        sound();
        Grow(bg, 0.3f, Ease::OutBack, title);
    };
    if (!Icon) return card();
    Tweens::LocalMove(*Icon, kIconIn, 0.5f).SetEase(Ease::OutBack).OnComplete(card);
}

void DescriptionFreeMode::OnLetsGoBtn() { Close(*gameObject(), bg, Icon); }

void DescriptionFreeMode::LeaveCome() {
    if (Levebtn) Levebtn->SetActive(true);
}

const engine::MethodTable& DescriptionFreeMode::Methods() const {
    static const engine::MethodTableOf<DescriptionFreeMode> table{
        {"OnLetsGoBtn", &DescriptionFreeMode::OnLetsGoBtn},
        {"LeaveCome", &DescriptionFreeMode::LeaveCome},
    };
    return table;
}

}  // namespace game
