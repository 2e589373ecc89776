/*
 * Runs one pop-up at a time on a screen of lock buttons and gift boxes. The toast and box methods
 * go through PopUp, which hides the others, grows the chosen one, turns the buttons off and arms
 * `isDone` through a delayed Scaledown. Update then waits for the next mouse press, turns the
 * buttons back on and shrinks the pop-ups. OnDisable restores the buttons and the flag when the
 * screen goes away first. The Cross methods are separate: they write stored flags and hide a
 * congratulation pop-up.
 */
#include "game/frontend/GetLevelGif.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"

namespace game {

using engine::Prefs;
using engine::Tweens;

namespace {
void ScaleNow(const engine::Ref<engine::GameObject>& go) {
    if (go) go->SetLocalScale({0, 0, 0});
}
// Switches the Button component, not the object, so the object stays active; a null object or one
// without a Button is skipped.
void EnableButton(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->SetEnabled(on);
}
}  // namespace

void GetLevelGif::OnEnable() {
    isDone = false;
    StartCoroutine(FillDots());
}

engine::Routine GetLevelGif::FillDots() {
    int dots = Prefs::GetInt("FillDotForGift");
    if (dots != 0) engine::Log::Error("Stored \"FillDotForGift\" {} is not a known count; marking no dot", dots);
    co_await engine::WaitForSeconds{0.5};
}

void GetLevelGif::OnDisable() {
    for (auto* t : {&ToastCall1, &ToastCall2, &ToastCall3}) ScaleNow(*t);
    // A toast closed with the screen would leave its buttons dead: the press that puts it
    // away never comes, and the next opening clears the flag.
    CancelInvoke("Scaledown");
    SetButtons(true);
    isDone = false;
}

void GetLevelGif::Update() {
    if (!isDone) return;
    if (!engine::Input::GetMouseButtonDown(0)) return;
    SetButtons(true);
    // Clearing the flag makes one press close once; further presses are ignored until the next
    // Scaledown.
    isDone = false;
    // Which one is open is not recorded, so all are shrunk; those already at 0 do not change.
    for (auto* t : {&ToastCall1, &ToastCall2, &ToastCall3})
        if (*t) Tweens::Scale(**t, 0, 0.5f);
    for (auto& b : boxPop)
        if (b) Tweens::Scale(*b, 0, 0.5f);
    if (AudioSource) AudioSource->Play();
}

void GetLevelGif::HideAllNow() {
    for (auto* t : {&ToastCall1, &ToastCall2, &ToastCall3}) ScaleNow(*t);
    for (auto& b : boxPop) ScaleNow(b);
}

// The lists are walked by one index, so only their shared length is used: sizes 5, 4 and 5 give
// `common` 4, and the entries at index 4 keep their state.
void GetLevelGif::SetButtons(bool on) {
    size_t common = std::min({LockBtn.size(), LockBtn1.size(), giftbox.size()});
    if (common != LockBtn.size() || common != LockBtn1.size() || common != giftbox.size())
        engine::Log::Error("Milestone lists of {}, {} and {} buttons: using the first {}", LockBtn.size(),
                           LockBtn1.size(), giftbox.size(), common);
    for (size_t i = 0; i < common; ++i) {
        EnableButton(LockBtn[i], on);
        EnableButton(LockBtn1[i], on);
        EnableButton(giftbox[i], on);
    }
}

void GetLevelGif::PopUp(const ObjectRef& popup) {
    HideAllNow();
    // A missing pop-up still arms the close, so the buttons turned off below come back at the next
    // press.
    if (popup) {
        popup->SetActive(true);
        Tweens::Scale(*popup, 1, 0.5f);
    }
    // The press that opened the pop-up must not also close it: during the first 0.3 s Update still
    // finds `isDone` false.
    Invoke("Scaledown", 0.3);
    SetButtons(false);
}

void GetLevelGif::OnCheckToast() { PopUp(ToastCall1); }
void GetLevelGif::OnCheckToast1() { PopUp(ToastCall2); }
void GetLevelGif::OnCheckToast2() { PopUp(ToastCall3); }

void GetLevelGif::Box1() { PopUp(boxPop.size() > 0 ? boxPop[0] : ObjectRef{}); }
void GetLevelGif::Box2() { PopUp(boxPop.size() > 1 ? boxPop[1] : ObjectRef{}); }
void GetLevelGif::Box3() { PopUp(boxPop.size() > 2 ? boxPop[2] : ObjectRef{}); }

void GetLevelGif::Scaledown() { isDone = true; }

// The flags are written even when the pop-up is missing. A negative index turns into a huge size_t
// and fails the range test, so it ends in the log too.
void GetLevelGif::ClosePopup(int index, std::string_view key, std::string_view colour, std::string_view permanent) {
    Prefs::SetInt(key, 1);
    if (size_t(index) < CongratesPopup.size() && CongratesPopup[size_t(index)])
        CongratesPopup[size_t(index)]->SetActive(false);
    else
        engine::Log::Error("No congratulation pop-up {} ({} pop-ups)", index, CongratesPopup.size());
    Prefs::SetInt(colour, 1);
    Prefs::SetInt(permanent, 1);
}

void GetLevelGif::CrossRainbow() { ClosePopup(0, "congrates1", "RainbowColorPurchased", "RainbowPurchasedPermanent"); }
void GetLevelGif::CrossUnicorn() { ClosePopup(1, "congrates2", "UnicornColorPurchased", "UnicornPurchasedPermanent"); }
void GetLevelGif::crossMetalic() { ClosePopup(2, "congrates3", "MetalicColorPurchased", "MtalickPurchasedPermanent"); }

void GetLevelGif::PlayParticle() {
    for (auto& p : ParticleSystem)
        if (p) p->Play();
}

engine::RequiredRefList GetLevelGif::RequiredRefs() const {
    return {{"ToastCall1", ToastCall1}, {"ToastCall2", ToastCall2}, {"ToastCall3", ToastCall3},
            {"LockBtn", LockBtn},       {"LockBtn1", LockBtn1},     {"giftbox", giftbox},
            {"boxPop", boxPop},         {"CongratesPopup", CongratesPopup}};
}

const engine::MethodTable& GetLevelGif::Methods() const {
    static const engine::MethodTableOf<GetLevelGif> table{
        {"OnCheckToast", &GetLevelGif::OnCheckToast},   {"OnCheckToast1", &GetLevelGif::OnCheckToast1},
        {"OnCheckToast2", &GetLevelGif::OnCheckToast2}, {"Box1", &GetLevelGif::Box1},
        {"Box2", &GetLevelGif::Box2},                   {"Box3", &GetLevelGif::Box3},
        {"Scaledown", &GetLevelGif::Scaledown},         {"CrossRainbow", &GetLevelGif::CrossRainbow},
        {"CrossUnicorn", &GetLevelGif::CrossUnicorn},   {"crossMetalic", &GetLevelGif::crossMetalic},
        {"PlayParticle", &GetLevelGif::PlayParticle},
    };
    return table;
}

}  // namespace game
