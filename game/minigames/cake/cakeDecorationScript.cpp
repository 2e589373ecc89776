/*
 * Handles the item choices of the cake's five steps: cake, cream, flowers, top item and tray. The
 * chosen cake's number, CakeNo, picks the layer and, for cream and flowers, the picture set that
 * later steps use, so the cake step has to come first. Each selection validates the item and shows
 * it, then stores it in GameConstants unless isLockedClicked marks a preview; CloseGridFuntion
 * replays the stored item. Choosing a cream only prepares the painting, which activatingMask or
 * MaskDetect_MN then carries out and ends.
 */
#include "game/minigames/cake/cakeDecorationScript.h"

#include "engine/Log.h"
#include "engine/tween/NamedTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/core/GameConstants.h"
#include "game/core/RefHelpers.h"
#include "game/minigames/cake/activatingMask.h"

namespace game {

using engine::NamedTween;

namespace {
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// A layer is a world sprite or a UI image.
void SetSprite(engine::GameObject& go, const engine::Sprite& sprite) {
    // The world sprite wins if an object has both; an object with neither is left as it is.
    if (auto* r = go.GetComponent<engine::SpriteRenderer>()) r->sprite = sprite;
    else if (auto* image = go.GetComponent<engine::Image>()) image->sprite = sprite;
}
// Clears the whole list first, so at most one tick stays on.
void MoveTick(const std::vector<engine::Ref<engine::GameObject>>& ticks, int n) {
    for (auto& tick : ticks) Show(tick.Get(), false);
    Show(At(ticks, n), true);
}
}  // namespace

void cakeDecorationScript::Start() {
    // Set before anything else, as the painting behaviours find the cake through it.
    ins = this;
    if (NextButton) NamedTween::ScaleTo(*NextButton, {{"scale", engine::Vec3{0, 0, 0}}, {"time", 1}, {"looptype", "none"}});
    // -1 means no choice yet, which CloseGridFuntion checks. CakeNo, reset to 0 below, is an index
    // and not a stored choice.
    GameConstants::cakeNo = GameConstants::CreamNo = GameConstants::flowerno = GameConstants::itemNo =
        GameConstants::trayNo = -1;
    CountGrid = EffectCount = CakeNo = countmask = NextCount = 0;
    isCreamTime = false;
    BeginVisit(At(Grids, 0));
}

// Takes a picture count instead of a list. Null ticks mean the step has none to check, as with
// creams, and are logged as 0.
bool cakeDecorationScript::Offered(const char* step, int n, size_t pictures, const std::vector<ObjectRef>* ticks) const {
    if (n >= 0 && size_t(n) < pictures && (!ticks || size_t(n) < ticks->size())) return true;
    engine::Log::Error("The cake has no {} {} (pictures {}, ticks {})", step, n, pictures, ticks ? ticks->size() : 0);
    return false;
}

// Guards the gridCreams[CakeNo] lookups, so call it before taking a cake's picture set.
bool cakeDecorationScript::CakeOffered(const char* step) const {
    if (CakeNo >= 0 && size_t(CakeNo) < gridCreams.size()) return true;
    engine::Log::Error("The cake's {} step has no pictures for cake {} ({} cakes)", step, CakeNo, gridCreams.size());
    return false;
}

void cakeDecorationScript::Commit(int n, int& choice, const std::vector<ObjectRef>* ticks) {
    SoundPlayFunction();
    choice = n;
    GameConstants::isLockedClicked = false;
    if (ticks) MoveTick(*ticks, n);
}

// Slides the cake into place and makes it the current one. CakeNo and the tick follow a preview
// too, while GameConstants::cakeNo keeps the real choice for CloseGridFuntion to return to.
void cakeDecorationScript::CakeSelection(int n) {
    if (!Offered("cake", n, cakes.size(), &cakeTicks)) return;
    engine::GameObject* cake = At(cakes, n);
    if (!cake) return;
    CakeNo = n;
    cake->SetActive(true);
    NamedTween::MoveTo(*cake, {{"position", engine::Vec3{0, 270, 0}}, {"islocal", true}, {"time", 0.6f}, {"looptype", "none"}});
    if (!GameConstants::isLockedClicked) {
        GameConstants::cakeNo = n;
        GameConstants::isLockedClicked = false;
        PlayRandomParticle();
        SoundPlayFunction();
        GrowNext();
    }
    // The cake shown before goes off. Going from cake 0 to cake 2 hides 0 and remembers 2;
    // choosing 2 again skips the hiding.
    if (shownCake_ != n) Show(At(cakes, shownCake_), false);
    shownCake_ = n;
    cake->SetActive(true);
    MoveTick(cakeTicks, n);
}

// Caps the target at the number of areas the cream layer really has. If 159 are needed and 150
// exist, the target becomes 150; each area counts once, so 159 could not be reached and Next would
// not grow. More areas than needed leave the target alone.
void cakeDecorationScript::LowerToAreasPresent() {
    engine::GameObject* cream = At(Creams, CakeNo);
    if (!cream) return;
    int areas = 0;
    // `true` includes inactive objects, which matters because CreamSelection calls this before it
    // switches the cream layer on.
    for (activatingMask* area : cream->GetComponentsInChildren<activatingMask>(true))
        if (area->gameObject()->tag == "mask") ++areas;
    if (areas == 0) return;  // painted on a surface, not by areas
    engine::Log::Debug("Cake {} needs {} cream areas and carries {}", CakeNo, TrigerdValue, areas);
    if (areas >= TrigerdValue) return;
    engine::Log::Error("Cake {} carries {} cream areas, fewer than the {} it needs: it needs {}", CakeNo, areas,
                       TrigerdValue, areas);
    TrigerdValue = areas;
}

// Sets up the painting for the current cake. All checks come before the first change, so a refused
// cream leaves the scene as it was.
void cakeDecorationScript::CreamSelection(int n) {
    if (!CakeOffered("cream")) return;
    const GridCreams& set = gridCreams[size_t(CakeNo)];
    engine::GameObject* cream = At(Creams, CakeNo);
    if (!cream) return engine::Log::Error("The cake has no cream layer for cake {}", CakeNo);
    if (!Offered("cream", n, set.CreamImages.size(), nullptr)) return;
    // The order matters: the table's target is set first and then lowered to the areas present.
    // The other way round, the table would overwrite the lowered value.
    ShowTrigerdValue();
    LowerToAreasPresent();
    Show(Indicater.Get(), true);
    // Opens MaskDetect_MN's painting; its Complete closes it again.
    isCreamTime = true;
    cream->SetActive(true);
    SetSprite(*cream, set.CreamImages[size_t(n)]);
    Show(At(Grids, 1), false);
    // Next is not grown here even for a real choice: the painting behaviours do that when the
    // cream is done.
    if (GameConstants::isLockedClicked) return;
    PlayOne(ClickSounds);
    GameConstants::CreamNo = n;
    GameConstants::isLockedClicked = false;
}

// Grows the flower picture from zero. The picture comes from the current cake's set, but the ticks
// are shared by all cakes.
void cakeDecorationScript::FlowerFunction(int n) {
    if (!CakeOffered("flower")) return;
    engine::GameObject* flower = At(flowers, CakeNo);
    if (!flower) return engine::Log::Error("The cake has no flower layer for cake {}", CakeNo);
    const GridCreams& set = gridCreams[size_t(CakeNo)];
    if (!Offered("flower", n, set.FlowerImages.size(), &flowerTicks)) return;
    flower->SetActive(true);
    flower->SetLocalScale({0, 0, 0});
    SetSprite(*flower, set.FlowerImages[size_t(n)]);
    NamedTween::ScaleTo(*flower, {{"scale", engine::Vec3{1, 1, 1}}, {"time", 0.4f}, {"looptype", "none"}});
    if (GameConstants::isLockedClicked) return;
    PlayRandomParticle();
    Commit(n, GameConstants::flowerno, &flowerTicks);
    // Waits for the 0.4 second growth to end before Next appears.
    Invoke("ActivateFlowerGridBtns", 0.4);
}

// CakeNo selects just the layer here; the pictures are one list for all cakes, so no picture set
// is checked.
void cakeDecorationScript::topITemsSelectionFunction(int n) {
    engine::GameObject* top = At(topItem, CakeNo);
    if (!top) return engine::Log::Error("The cake has no top-item layer for cake {}", CakeNo);
    if (!Offered("top item", n, TopItemsImages.size(), &TopTicks)) return;
    top->SetActive(true);
    // Full width and no height, so the item rises upwards as the tween brings y to 1.
    top->SetLocalScale({1, 0, 0});
    SetSprite(*top, TopItemsImages[size_t(n)]);
    NamedTween::ScaleTo(*top, {{"y", 1}, {"time", 0.4f}, {"looptype", "none"}});
    if (engine::ParticleSystem* effect = topitemEffect.Get()) {
        // The effect is moved to the item before it plays, since layers differ from cake to cake.
        effect->gameObject()->SetPosition(top->position());
        effect->Play();
    }
    if (GameConstants::isLockedClicked) return;
    Commit(n, GameConstants::itemNo, &TopTicks);
    GrowNext();
}

void cakeDecorationScript::TrayFunction(int n) {
    if (!Tray) return;
    if (!Offered("tray", n, TrayImages.size(), &trayticks)) return;
    Tray->SetActive(true);
    SetSprite(*Tray, TrayImages[size_t(n)]);
    // Ahead of the preview check, so a previewed tray gets its particles as well.
    PlayRandomParticle();
    if (GameConstants::isLockedClicked) return;
    Commit(n, GameConstants::trayNo, &trayticks);
    GrowNext();
}

// Ends a preview by calling the open step's selection with its stored item. If cream 1 was chosen
// and cream 3 previewed, CreamSelection(1) sets picture 1 again.
void cakeDecorationScript::CloseGridFuntion() {
    engine::Log::Debug("GirdCount={}", CountGrid);
    // Cleared first, otherwise the replay would count as another preview.
    GameConstants::isLockedClicked = false;
    switch (CountGrid) {
        case 0:
            if (GameConstants::cakeNo >= 0) CakeSelection(GameConstants::cakeNo);
            break;
        case 1:
            if (GameConstants::CreamNo >= 0) CreamSelection(GameConstants::CreamNo);
            break;
        case 2:
            if (GameConstants::flowerno >= 0) FlowerFunction(GameConstants::flowerno);
            break;
        case 3:
            if (GameConstants::itemNo >= 0) topITemsSelectionFunction(GameConstants::itemNo);
            break;
        case 4:
            if (GameConstants::trayNo >= 0) TrayFunction(GameConstants::trayNo);
            else Show(Tray.Get(), false);
            break;
        default: break;
    }
}

}  // namespace game
