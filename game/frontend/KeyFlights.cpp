/*
 * Spawns copies of a key or diamond template and animates them across the reward and treasure
 * screens. The public Show methods only start coroutines; each one waits, looks up its ends, makes
 * a copy through CopyAt, then sets its scale and shows it. The chest flight also reports its
 * landing, which must happen even when nothing can be drawn. Lookups are made after the wait,
 * since panels may change or vanish meanwhile.
 */
#include "game/frontend/KeyFlights.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/VisualCopy.h"
#include "game/core/WorldUnits.h"
#include "game/frontend/ChestKeys.h"
#include "game/frontend/GiftBoxScript2.h"
#include "game/frontend/TreasureHunt.h"

namespace game {

using engine::GameObject;
using engine::Tweens;
using engine::Vec3;

namespace {
// Turns a bad index or an empty entry into null, so callers need a single test; -1 is a valid way
// to ask for nothing.
template <class List>
GameObject* Entry(const List& list, int i) {
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)].Get() : nullptr;
}
}  // namespace

void KeyFlights::ShowKeysTOBoxAnimChestPanel() { StartCoroutine(ChestKeyFlight()); }
void KeyFlights::ShowKeysTOBoxAnim() {
    // The pick's key and box, taken now: a tap in the next frame (more keys) must not move them.
    TreasureHunt::GameController* hunt = TreasureHunt::GameController::ins();
    // keyCount - 1 is the slot of the key just used: with 3 keys counted, entry 2. Without a hunt
    // the pair -1, -1 makes the flight log an error and end.
    StartCoroutine(hunt ? HuntKeyFlight(hunt->keyCount - 1, hunt->tempIndex) : HuntKeyFlight(-1, -1));
}
void KeyFlights::ShowDiamonds() { StartCoroutine(DiamondBurst()); }

// May return null after logging; each caller decides whether the flight still has work to finish.
GameObject* KeyFlights::CopyAt(const engine::Template& t, Vec3 world, GameObject* under) {
    GameObject* copy = CopyTemplateAt(t, world, under);
    if (!copy) engine::Log::Error("'{}' could not copy its template '{}'", gameObject()->name, t.path);
    return copy;
}

engine::Routine KeyFlights::ChestKeyFlight() {
    co_await engine::WaitForSeconds{waitInGenerate};
    if (!coin) co_return;
    engine::Ref<GiftBoxScript2> panel = GiftBoxScript2::instance;
    // The count of held keys doubles as the index of the next free slot: with 2 held, k is 2, the
    // third entry, which the error below reports as slot 3.
    int k = HeldChestKeys();
    GameObject* slot = panel ? Entry(panel->Keys, k) : nullptr;
    if (!slot || !Entry(panel->keysFill, k)) {
        engine::Log::Error("The chest key has no slot {} to fly to; it counts at once", k + 1);
        // The key is earned whether or not it can fly, so a missing slot or a failed copy applies
        // the landing directly.
        co_return ApplyChestKeyLanding(panel.Get());
    }
    Vec3 from = startingPosition ? startingPosition->position() : gameObject()->position();
    GameObject* key = CopyAt(coin, {from.x, from.y, from.z}, slot);
    parent = slot;
    endingPosition = slot;
    if (!key) co_return ApplyChestKeyLanding(panel.Get());
    tempkey = key;
    key->SetLocalScale({2, 2, 2});
    key->SetActive(true);
    Tweens::Scale(*key, 1, 0.5f);
    // The slot's world position read as a local end: in world units that is the slot itself.
    Tweens::LocalJump(*key, WorldUnits::FromScreen(slot->position()), 20, 2, 1).OnComplete([panel] {
        // Only the panel is captured, so the landing is applied even if this generator is gone by
        // then.
        ApplyChestKeyLanding(panel.Get());
    });
}

engine::Routine KeyFlights::HuntKeyFlight(int usedKey, int boxIndex) {
    // Waiting zero seconds puts the rest off to a later step, which is why the indices come in as
    // parameters instead of being read from the hunt here.
    co_await engine::WaitForSeconds{0};
    if (!coin) co_return;
    TreasureHunt::GameController* hunt = TreasureHunt::GameController::ins();
    GameObject* icon = hunt ? Entry(hunt->KeySImage, usedKey) : nullptr;
    GameObject* box = hunt ? Entry(hunt->lootboxContainers, boxIndex) : nullptr;
    if (!icon || !icon->parent() || !box || !box->parent()) {
        engine::Log::Error("The hunt's key flight has no key slot or box to fly between");
        co_return;
    }
    GameObject* end = box->parent();
    startingPosition = icon->parent();
    endingPosition = end;
    parent = end;
    GameObject* key = CopyAt(coin, startingPosition->position(), end);
    if (!key) co_return;
    tempkey = key;
    key->SetLocalScale({2, -2, 2});
    // The target keeps the negative y. A uniform scale to 1 would take y from -2 through 0 to 1,
    // flattening the key and turning it over in flight.
    Tweens::Scale(*key, {1, -1, 1}, 0.5f);  // it stays mirrored upside down
    key->transform.localRotationZ += 83;
    key->SetActive(true);
    Vec3 to = WorldUnits::FromScreen(end->position());
    to.x += HuntKeyOffsetX();
    Tweens::LocalJump(*key, to, 5, 1, 0.5f).OnComplete([self = engine::Ref<KeyFlights>(this)] {
        if (self && self->tempkey) self->tempkey->SetActive(false);
    });
}

engine::Routine KeyFlights::DiamondBurst() {
    // Both bounds count, so there are eleven rounds, 0.01 s apart. A failed copy skips its own
    // round, while a missing card or end stops the burst.
    for (int i = 0; i <= 10; ++i) {
        co_await engine::WaitForSeconds{0.01};
        if (!Diamonds) continue;
        GameObject* card = GiftBoxScript2::instance ? GiftBoxScript2::instance->DiamondsCard.Get() : nullptr;
        GameObject* end = DiamondsEnd();
        if (!card || !end) {
            engine::Log::Error("The diamond burst has no coin card or no end to gather under");
            co_return;
        }
        auto& random = engine().random();
        Vec3 at = card->position();
        // The spread is given in world units but positions here are in pixels, hence the
        // conversion: each diamond lands within 0.6 units of the card on either axis.
        at.x += WorldUnits::ToPixels(random.Range(-0.6f, 0.6f));
        at.y += WorldUnits::ToPixels(random.Range(-0.6f, 0.6f));
        at.z = 0;
        endingPosition = end;
        GameObject* copy = CopyAt(Diamonds, at, end);
        if (!copy) continue;
        tempCoins = copy;
        copy->SetLocalScale({1, 1, 1});
        copy->SetActive(true);
    }
}

const engine::MethodTable& KeyFlights::Methods() const {
    static const engine::MethodTableOf<KeyFlights> table{
        {"ShowKeysTOBoxAnimChestPanel", &KeyFlights::ShowKeysTOBoxAnimChestPanel},
        {"ShowKeysTOBoxAnim", &KeyFlights::ShowKeysTOBoxAnim},
        {"ShowDiamonds", &KeyFlights::ShowDiamonds},
    };
    return table;
}

}  // namespace game
