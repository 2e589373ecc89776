/*
 * Flies score labels, points copies, the total and a key across the contest screen with jump
 * tweens. The flights share startingPosition, endingPosition and parent: a score or key flight
 * overwrites all three, and a later points or total flight starts from what was left there. The
 * score, total and key flights run as coroutines, so those fields change when the flight launches,
 * not when it is requested. Completion callbacks hold Refs and test them before use, since a tween
 * can end after its generator or copy has gone.
 */
#include "game/core/ContestFlights.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/DressUpManager.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/UIControler.h"
#include "game/core/VisualCopy.h"
#include "game/core/WorldUnits.h"
#include "game/monetization/MonetizationServices.h"

namespace game {

using engine::GameObject;
using engine::Tweens;
using engine::Vec3;

namespace {
// Null both when the controller is unset and when it has no screen, so one test by the caller
// covers the two cases.
UIControler* ScreenOf(const engine::Ref<GameManager>& game) { return game ? game->uIControler.Get() : nullptr; }
}  // namespace

void KeysGenerator2::ShowScoreAdding() {
    if (monetization::MonetizationServices::Ads::SetLowEndDevices || !GameConstants::isToGiveNumber) return;
    StartCoroutine(ScoreFlight());
}

// Each pass reuses the one Score label instead of copying it: the label is hidden while it is
// placed and re-parented, then shown just before its tweens start.
engine::Routine KeysGenerator2::ScoreFlight() {
    for (int i = 0; i < totalNumofScore; ++i) {
        if (!Score) continue;
        co_await engine::WaitForSeconds{0};
        UIControler* screen = ScreenOf(gamecontroler);
        // Score was tested before the wait, but it can disappear while the coroutine is suspended,
        // so it is tested again here.
        if (!screen || !Score) co_return engine::Log::Error("The score flight has no contest screen");
        TempMove = gameObject();
        endingPosition = screen->MyscoreBar;
        parent = screen->TotalScore ? screen->TotalScore->gameObject() : nullptr;
        DressUpManager* wardrobe = gamecontroler->dressUpManager.Get();
        // With no clicked item the previous startingPosition is kept, which may come from the
        // scene or from an earlier flight.
        if (GameObject* clicked = wardrobe ? wardrobe->clickedObjForScore() : nullptr) startingPosition = clicked;
        if (!startingPosition || !parent) continue;
        auto& random = engine().random();
        Score->SetActive(false);
        Vec3 from = startingPosition->position();
        // The scatter is chosen in world units, up to 0.2 either way on each axis, and converted
        // because the label's position is in pixels.
        Score->SetPosition({from.x + WorldUnits::ToPixels(random.Range(-0.2f, 0.2f)),
                            from.y + WorldUnits::ToPixels(random.Range(-0.2f, 0.2f)), 0});
        Score->SetParent(parent.Get(), true);
        float s = random.Range(0.8f, 0.9f);
        Score->SetLocalScale({s, s, s});
        Score->SetActive(true);
        Tweens::Scale(*Score, Scale, 0.4f);
        Tweens::Jump(*Score, parent->position(), WorldUnits::ToPixels(ScoreJumpPower), 1, speedScore)
            .SetEase(ease)
            .OnComplete([self = engine::Ref<KeysGenerator2>(this)] {
                if (!self) return;
                if (UIControler* ui = ScreenOf(self->gamecontroler)) ui->ShowTotalScoreAnim();
                if (self->Score) self->Score->SetActive(false);
            });
    }
}

// Flies a copy, so the object passed in stays where it is. The end is whatever endingPosition
// holds at the call: after a key flight, for example, that is the key counter and not the score
// bar.
void KeysGenerator2::ShowPointsAddingAnim(GameObject* points) {
    if (!points) return engine::Log::Error("A points flight was given nothing to fly");
    parent = endingPosition;
    if (!parent) return engine::Log::Error("The points flight has no end");
    GameObject* copy = CopyVisual(*points, points->position(), parent.Get());
    auto& random = engine().random();
    float s = random.Range(0.7f, 0.8f);
    copy->SetLocalScale({s, s, 1});
    copy->SetActive(true);
    // Each points copy keeps its own end: it is hidden, not destroyed.
    Tweens::Jump(*copy, parent->position(), WorldUnits::ToPixels(ScoreJumpPower), 1, speedScore)
        .SetEase(ease)
        .OnComplete([copy = engine::Ref<GameObject>(copy)] {
            if (copy) copy->SetActive(false);
        });
}

// The table binds all three points names to this method, so a call by name passes a path to look
// up. A null result is logged by ShowPointsAddingAnim.
void KeysGenerator2::PointsByName(const std::string& path) { ShowPointsAddingAnim(engine().Find(path)); }

void KeysGenerator2::ShowTotalPoints() { StartCoroutine(TotalPointsFlight()); }

// The references are tested after the wait, so the checks see them as they are at launch. A
// missing template ends the flight silently, while a missing start or end is logged.
engine::Routine KeysGenerator2::TotalPointsFlight() {
    co_await engine::WaitForSeconds{waitInGenerate};
    if (!TotalPoints) co_return;
    if (!startingPosition || !endingPosition) co_return engine::Log::Error("The total-points flight has no start or end");
    parent = endingPosition;
    GameObject* copy = CopyTemplateAt(TotalPoints, startingPosition->position(), endingPosition.Get());
    if (!copy) co_return;
    tempTotalPoints = copy;
    copy->SetLocalScale({1, 1, 1});
    copy->SetActive(true);
    Tweens::Scale(*copy, 1, 0.5f);
    // Unlike a points copy, the total's copy is destroyed once it lands.
    Tweens::LocalJump(*copy, WorldUnits::FromScreen(endingPosition->position()), 1, 1, 1)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<KeysGenerator2>(this)] {
            if (!self || !self->tempTotalPoints) return;
            self->tempTotalPoints->SetActive(false);
            self->engine().Destroy(self->tempTotalPoints.Get());
        });
}

void KeysGenerator2::ShowKeyMovementOnPoints() { StartCoroutine(KeyToBarFlight()); }

// Points all three shared fields at this flight's ends, the key on the fill bar and the key
// counter, so a total flight launched afterwards runs between the same two objects unless
// something resets them.
engine::Routine KeysGenerator2::KeyToBarFlight() {
    co_await engine::WaitForSeconds{waitInGenerate};
    if (!coin) co_return;
    UIControler* screen = ScreenOf(gamecontroler);
    GameObject* counter = screen && screen->totalKeysInBar ? screen->totalKeysInBar->gameObject() : nullptr;
    if (!keyOnFillBar || !counter) co_return engine::Log::Error("The key-to-bar flight has no key or no counter");
    startingPosition = keyOnFillBar;
    parent = counter;
    endingPosition = counter;
    engine::Log::Debug("Score :");
    GameObject* key = CopyTemplateAt(coin, keyOnFillBar->position(), counter);
    if (!key) co_return;
    tempkey = key;
    // The copy starts at double size and shrinks to 1 in half a second while it jumps. On landing
    // it is scaled down to 0, not deactivated or destroyed.
    key->SetLocalScale({2, 2, 1.5f});
    key->SetActive(true);
    Tweens::Scale(*key, 1, 0.5f);
    Tweens::LocalJump(*key, WorldUnits::FromScreen(counter->position()), 8, 1, 1)
        .OnComplete([self = engine::Ref<KeysGenerator2>(this)] {
            if (self && self->tempkey) Tweens::Scale(*self->tempkey, 0, 0.5f).SetEase(engine::Ease::OutBack);
        });
}

// Null when the screen or its coin text is missing, so a caller has to test the result.
GameObject* KeysGenerator2::DiamondsEnd() const {
    UIControler* screen = ScreenOf(gamecontroler);
    return screen && screen->CoinsAre ? screen->CoinsAre->gameObject() : nullptr;
}

const engine::MethodTable& KeysGenerator2::Methods() const {
    using K = KeysGenerator2;
    // The table of KeyFlights is passed in as well, so that the inherited flights can still be
    // called by name on this class.
    static const engine::MethodTableOf<K> table{{
        {"ShowScoreAdding", &K::ShowScoreAdding},
        {"ShowPointsAddingAnim", &K::PointsByName},
        {"ShowPointsAddingPart2Anim", &K::PointsByName},
        {"ShowPointsAddingPart3Anim", &K::PointsByName},
        {"ShowTotalPoints", &K::ShowTotalPoints},
        {"ShowKeyMovementOnPoints", &K::ShowKeyMovementOnPoints},
        {"AddKey", &K::AddKey},
        {"MakeUpScore", &K::MakeUpScore},
        {"MakeUpScoreForOponet", &K::MakeUpScoreForOponet},
        {"AccesoriesScore", &K::AccesoriesScore},
        {"AccesoriesScoreForOponent", &K::AccesoriesScoreForOponent}},
        &KeyFlights::Methods()};
    return table;
}

}  // namespace game
