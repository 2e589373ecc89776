// The cake's steps: Next, the completion, the painting's bar and the scroll buttons.
#include <array>

#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstants.h"
#include "game/core/RefHelpers.h"
#include "game/core/StoredKeys.h"
#include "game/minigames/cake/cakeDecorationScript.h"

namespace game {

using engine::Prefs;

namespace {
// Accepts null, so the steps can pass on a lookup's result unchecked.
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Areas a cake painted by areas needs, and the bar's step for each count.
struct AreaRow {
    // Also the key by which FillbarFunction finds the step.
    int areas;
    // Fraction of the bar added for one area.
    float fillStep;
};
// Indexed by cake number. From an empty bar, 218 steps of 0.00458 give about 0.998 and 189 of
// 0.00529 about 0.9998, while 159 of 0.005 give 0.795. The count of areas, not a full bar, ends
// the painting. Keep the area counts distinct, because the step is looked up by count.
constexpr std::array<AreaRow, 4> kAreasByCake{{{159, 0.005f}, {218, 0.00458f}, {189, 0.00529f}, {175, 0.0057f}}};

// Scroll bounds: a right press while x is at or above the bound, a left one while x < 0.
constexpr float kCreamRightBound = -600, kFlowerRightBound = -920, kToyRightBound = -750, kTrayRightBound = -750;
// Units asked of ScrollContent for one press, negative for right.
constexpr float kScrollStep = 100;
}  // namespace

// The range check makes 0 mean "no row", for a negative number as well; ShowTrigerdValue relies on
// that.
int cakeDecorationScript::AreasNeeded(int cakeNo) {
    return cakeNo >= 0 && size_t(cakeNo) < kAreasByCake.size() ? kAreasByCake[size_t(cakeNo)].areas : 0;
}

void cakeDecorationScript::ShowTrigerdValue() {
    // A cake past the table keeps the value it had.
    if (int needed = AreasNeeded(CakeNo)) TrigerdValue = needed;
}

// Moves the bar on by one area; activatingMask calls it for each pointer call on a tagged area.
void cakeDecorationScript::FillbarFunction() {
    engine::Image* fill = fillbar ? fillbar->GetComponent<engine::Image>() : nullptr;
    if (!fill) return engine::Log::Error("The cake's fill bar has no image");
    // Tested before adding, so the step that fills the bar leaves it visible and the following
    // call hides it.
    if (fill->fillAmount() >= 1) return Show(bar.Get(), false);
    // Looks for the row by target and not by cake number. A target of 175 adds 0.0057; one that
    // matches no row, such as a lowered count, leaves the bar where it is.
    for (const AreaRow& row : kAreasByCake)
        if (row.areas == TrigerdValue) return fill->SetFillAmount(fill->fillAmount() + row.fillStep);
}

void cakeDecorationScript::ActivatecakeBtns() { GrowNext(); }
// Called by name from FlowerFunction, 0.4 seconds after a committed flower.
void cakeDecorationScript::ActivateFlowerGridBtns() { GrowNext(); }

// Swaps two item grids: the new one is switched on and slid to 0, the old one switched off. With
// slideOut the old grid is also sent to gridOutY, even though it is already hidden.
void cakeDecorationScript::SlideSteps(int from, int to, bool slideOut) {
    const auto ease = game().stepEase;
    Show(At(Grids, to), true);
    Show(At(Grids, from), false);
    if (slideOut) SlideGrid(At(Grids, from), game().gridOutY, ease);
    SlideGrid(At(Grids, to), 0, ease);
}

// Leaves step NextCount and opens the next one. CountGrid is set to the opened step so that
// CloseGridFuntion replays the right choice; for example, leaving the cream step (1) sets it to 2,
// flowers.
void cakeDecorationScript::NextFunction() {
    if (!AcceptNextPress()) return;
    switch (NextCount) {
        case 0:
        // Leaving the cakes and leaving the flowers differ in their numbers alone: 0 opens grid 1,
        // and 2 opens grid 3.
        case 2:
            CountGrid = NextCount + 1;
            SlideSteps(NextCount, NextCount + 1, true);
            if (BtnClick) BtnClick->Play();
            break;
        // Finishing the cream is marked with particles and an effect sound in place of the button
        // click.
        case 1:
            CountGrid = 2;
            SlideSteps(1, 2, true);
            PlayRandomParticle();
            PlayOne(EffectSounds);
            break;
        case 3:
            CountGrid = 4;
            // The top-item grid is just switched off here, without the slide to gridOutY.
            SlideSteps(3, 4, false);
            if (BtnClick) BtnClick->Play();
            break;
        // The tray is the last step: no grid opens, the stored flag is written and the level
        // completes with MainCake.
        case 4:
            Show(At(Grids, 4), false);
            Prefs::SetInt(keys::isAllLevelPlayed, 1);
            CompleteLevel(MainCake.Get());
            break;
        default: break;
    }
    // Runs after the switch has used the count of the step being left; this class itself only
    // resets NextCount, in Start.
    AfterNextPress(NextCount, false);
}

// Stores that the cake was played, reports the completion and leaves after half a second. The
// target scene is set before the delayed call is scheduled, so it is in place when that call runs.
void cakeDecorationScript::LoadingScene() {
    Prefs::SetInt(keys::CakeScenePlayer, 1);
    Report(GameAppmatricadata::levelState::LevelComplete);
    GameConstants::ScenetoLoad = "EventSelection";
    Invoke("sceneName", 0.5);
}

// The bound itself still passes: from 0 in steps of 100, a press at -600 is allowed and one at
// -700 is refused. The null test comes before the position is read.
void cakeDecorationScript::creemrightContent() {
    ScrollContent(CreamContent.Get(), -kScrollStep, CreamContent && CreamContent->localPosition().x >= kCreamRightBound);
}
// Strictly below 0, so content resting at its start is not asked to move further left-to-right.
void cakeDecorationScript::creemLeftContent() {
    ScrollContent(CreamContent.Get(), kScrollStep, CreamContent && CreamContent->localPosition().x < 0);
}
// In steps of 100 from 0, the last press allowed is at -900, as -1000 lies below the bound of
// -920.
void cakeDecorationScript::flowerRightContent() {
    ScrollContent(FlowerContent.Get(), -kScrollStep, FlowerContent && FlowerContent->localPosition().x >= kFlowerRightBound);
}
void cakeDecorationScript::flowerLeftContent() {
    ScrollContent(FlowerContent.Get(), kScrollStep, FlowerContent && FlowerContent->localPosition().x < 0);
}
// The top items scroll through ToyContent; from 0, a press at -700 passes and one at -800 does
// not.
void cakeDecorationScript::TopRightContent() {
    ScrollContent(ToyContent.Get(), -kScrollStep, ToyContent && ToyContent->localPosition().x >= kToyRightBound);
}
void cakeDecorationScript::TopLeftContent() {
    ScrollContent(ToyContent.Get(), kScrollStep, ToyContent && ToyContent->localPosition().x < 0);
}
// Same bound as the top items, kept as a separate constant so that either can change alone.
void cakeDecorationScript::TrayRightContent() {
    ScrollContent(TrayContent.Get(), -kScrollStep, TrayContent && TrayContent->localPosition().x >= kTrayRightBound);
}
void cakeDecorationScript::TrayLeftContent() {
    ScrollContent(TrayContent.Get(), kScrollStep, TrayContent && TrayContent->localPosition().x < 0);
}

// Adds the cake's references to the shared list. Sprite and picture-set lists are only tested for
// being non-empty; Offered and CakeOffered check the actual index when an item is pressed.
engine::RequiredRefList cakeDecorationScript::RequiredRefs() const {
    engine::RequiredRefList refs = SharedRequiredRefs();
    refs.insert(refs.end(), {
        {"Grids", Grids},
        {"cakes", cakes},
        {"Creams", Creams},
        {"flowers", flowers},
        {"topItem", topItem},
        {"Tray", Tray},
        {"gridCreams", !gridCreams.empty()},
        {"TopItemsImages", !TopItemsImages.empty()},
        {"TrayImages", !TrayImages.empty()},
        {"topitemEffect", topitemEffect},
        {"fillbar", fillbar},
        {"bar", bar},
        {"Indicater", Indicater},
        {"cakeTicks", cakeTicks},
        {"flowerTicks", flowerTicks},
        {"TopTicks", TopTicks},
        {"trayticks", trayticks},
        {"CreamContent", CreamContent},
        {"FlowerContent", FlowerContent},
        {"ToyContent", ToyContent},
        {"TrayContent", TrayContent},
        {"NextButton", NextButton},
        {"MainCake", MainCake},
        {"NeedMoreCoinspanle", NeedMoreCoinspanle},
        {"levelCompletePanel", levelCompletePanel},
    });
    return refs;
}

// The names by which these methods can be called, with the base class's table behind them.
// FlowerFunction's Invoke uses "ActivateFlowerGridBtns", so that string has to match its entry
// here.
const engine::MethodTable& cakeDecorationScript::Methods() const {
    using C = cakeDecorationScript;
    // Static, so the table is built on the first call and the returned reference stays valid
    // afterwards.
    static const engine::MethodTableOf<C> table{
        {
            {"CakeSelection", &C::CakeSelection},
            {"CreamSelection", &C::CreamSelection},
            {"FlowerFunction", &C::FlowerFunction},
            {"topITemsSelectionFunction", &C::topITemsSelectionFunction},
            {"TrayFunction", &C::TrayFunction},
            {"NextFunction", &C::NextFunction},
            {"CloseGridFuntion", &C::CloseGridFuntion},
            {"LoadingScene", &C::LoadingScene},
            {"FillbarFunction", &C::FillbarFunction},
            {"ShowTrigerdValue", &C::ShowTrigerdValue},
            {"ActivatecakeBtns", &C::ActivatecakeBtns},
            {"ActivateFlowerGridBtns", &C::ActivateFlowerGridBtns},
            {"creemrightContent", &C::creemrightContent},
            {"creemLeftContent", &C::creemLeftContent},
            {"flowerRightContent", &C::flowerRightContent},
            {"flowerLeftContent", &C::flowerLeftContent},
            {"TopRightContent", &C::TopRightContent},
            {"TopLeftContent", &C::TopLeftContent},
            {"TrayRightContent", &C::TrayRightContent},
            {"TrayLeftContent", &C::TrayLeftContent},
        },
        &DecorationController::Methods()};
    return table;
}

}  // namespace game
