/*
 * Checks which button a tap reaches when objects overlap, are switched off, scaled, rotated,
 * grouped or spread over several canvases. Each case is a name, a change to a small common scene
 * and the button expected to be clicked and selected. One test applies the change before the first
 * tap, the other after a tap has already reached the item, so both a fresh lookup and one with
 * kept state must give the same answer.
 */
#include <functional>
#include <ostream>

#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::Vec2;

// Background button under everything; a row holding one item button at the centre.
struct Scene {
    engine::SceneBuilder& s;
    GameObject* canvas;
    GameObject* background;
    GameObject* row;
    GameObject* item;
};

struct HitCase {
    const char* name;
    // Runs once the scene is complete and before the tap under test. It takes the base fixture
    // because HitTest is declared further down; cases that add buttons cast it back, which holds
    // only while HitTest's own tests call them.
    std::function<void(Scene&, UiFixture&)> setup;
    const char* clicked;  // "" when nothing is clicked
    // Picks points where the shape matters. At 90,90 a plain item of half-width 100 is hit, but
    // turned by 45 degrees it reaches only where |x| + |y| is at most about 141, and 180 misses.
    // At 150,-150 only the doubled item, with half-width 200, is hit.
    Vec2 offset{0, 0};    // from the item's centre
};

// GoogleTest finds this by argument type and prints the case name in failures instead of the raw
// bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class HitTest : public UiFixture, public ::testing::WithParamInterface<HitCase> {
public:
    // Public so the case lambdas can call it. The size equals the item's, so a button added at the
    // same centre covers it fully.
    GameObject* Add(GameObject* parent, const char* name) { return NotingButton(parent, name, {0, 0}, {200, 200}); }
};

void Nothing(Scene&, UiFixture&) {}
engine::Button* ButtonOf(GameObject* go) { return go->GetComponent<engine::Button>(); }

TEST_P(HitTest, PressGoesToTopmostTargetAndNearestLiveButton) {
    const HitCase& c = GetParam();
    // Braced initializers run left to right, so Background is created before Row and lies below
    // it. The item needs the row as its parent and is filled in afterwards.
    Scene scene{s, canvas, NotingButton(canvas, "Background", {0, 0}, {1080, 1920}), s.Object("Row", canvas), nullptr};
    scene.item = NotingButton(scene.row, "Item", {0, 0}, {200, 200});
    c.setup(scene, *this);

    // The position is read after the change, so the tap follows the item.
    Tap(ev().ScreenPositionOf(*scene.item) + c.offset);

    // An empty name stands for no click and also for nothing selected.
    const std::string expected = c.clicked;
    EXPECT_EQ(clicks, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
    EXPECT_EQ(Selected(), expected);
}

// The same rules when the change comes after an earlier tap: what the event system keeps
// between taps must not hide it.
TEST_P(HitTest, TheSameHoldsForAChangeMadeBetweenTaps) {
    const HitCase& c = GetParam();
    Scene scene{s, canvas, NotingButton(canvas, "Background", {0, 0}, {1080, 1920}), s.Object("Row", canvas), nullptr};
    scene.item = NotingButton(scene.row, "Item", {0, 0}, {200, 200});
    // Lets the event system build up whatever it keeps from a tap before the scene changes.
    Tap(ev().ScreenPositionOf(*scene.item));
    ASSERT_EQ(clicks, std::vector<std::string>{"Item"});
    // Otherwise the first click would be counted with the second.
    clicks.clear();
    c.setup(scene, *this);

    Tap(ev().ScreenPositionOf(*scene.item) + c.offset);

    const std::string expected = c.clicked;
    EXPECT_EQ(clicks, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
    EXPECT_EQ(Selected(), expected);
}

auto Lock = [](Scene& sc, UiFixture& f) { static_cast<HitTest&>(f).Add(sc.item, "Lock"); };

// The topmost image that takes raycasts is found first, then the nearest live button at or above
// it. So a disabled item button gives "", not Background: the item's image still takes the hit.
// Without that image the press falls through. Groups differ likewise: a non-interactable one
// swallows the press, a non-blocking one lets it pass, and alpha 0 changes nothing. Cover at
// sibling index 1 sits between Background and Row, so the item stays on top.
const HitCase kCases[] = {
    {"PlainItem", Nothing, "Item"},
    {"LockOverItemTakesThePress", Lock, "Lock"},
    {"DisabledItemButtonTakesNone", [](Scene& sc, UiFixture&) { ButtonOf(sc.item)->SetEnabled(false); }, ""},
    {"NonInteractableItemButtonTakesNone", [](Scene& sc, UiFixture&) { ButtonOf(sc.item)->interactable = false; }, ""},
    {"LockOverDisabledItem",
     [](Scene& sc, UiFixture& f) {
         Lock(sc, f);
         ButtonOf(sc.item)->SetEnabled(false);
     },
     "Lock"},
    {"DisabledButtonFallsToParentButton",
     [](Scene& sc, UiFixture& f) {
         GameObject* icon = static_cast<HitTest&>(f).Add(sc.item, "Icon");
         // The icon's image is still hit, so the search climbs from it to the item's button.
         ButtonOf(icon)->SetEnabled(false);
     },
     "Item"},
    {"ZeroXScaleFallsThrough", [](Scene& sc, UiFixture&) { sc.item->transform.localScale.x = 0; }, "Background"},
    {"ZeroYScaleParentFallsThrough", [](Scene& sc, UiFixture&) { sc.row->transform.localScale.y = 0; }, "Background"},
    {"InactiveItemFallsThrough", [](Scene& sc, UiFixture&) { sc.item->SetActive(false); }, "Background"},
    {"DisabledImageFallsThrough",
     [](Scene& sc, UiFixture&) { sc.item->GetComponent<engine::Image>()->SetEnabled(false); }, "Background"},
    {"NonRaycastImageFallsThrough",
     [](Scene& sc, UiFixture&) { sc.item->GetComponent<engine::Image>()->raycastTarget = false; }, "Background"},
    {"NonInteractableGroupDropsThePress",
     [](Scene& sc, UiFixture&) { sc.row->AddComponent<engine::CanvasGroup>().interactable = false; }, ""},
    {"NonBlockingGroupLetsItThrough",
     [](Scene& sc, UiFixture&) { sc.row->AddComponent<engine::CanvasGroup>().blocksRaycasts = false; }, "Background"},
    {"TransparentGroupStillTakesIt",
     [](Scene& sc, UiFixture&) { sc.row->AddComponent<engine::CanvasGroup>().SetAlpha(0); }, "Item"},
    {"LaterSiblingOnTop", [](Scene& sc, UiFixture& f) { static_cast<HitTest&>(f).Add(sc.canvas, "Cover"); }, "Cover"},
    {"EarlierSiblingBelow",
     [](Scene& sc, UiFixture& f) { static_cast<HitTest&>(f).Add(sc.canvas, "Cover")->SetSiblingIndex(1); }, "Item"},
    {"HigherCanvasOrderOnTop",
     [](Scene& sc, UiFixture& f) {
         GameObject* popup = sc.s.Canvas("Popup", 1);
         sc.s.engine.roots().front()->SetAsLastSibling();  // hierarchy order alone would put it below
         static_cast<HitTest&>(f).Add(popup, "PopupCover");
     },
     "PopupCover"},
    {"LowerCanvasOrderBelow",
     [](Scene& sc, UiFixture& f) { static_cast<HitTest&>(f).Add(sc.s.Canvas("Back", -1), "BackCover"); }, "Item"},
    {"NestedCanvasOverridingOrder",
     [](Scene& sc, UiFixture& f) {
         // This cover would take the press from the item's own canvas; the nested canvas sorts by
         // its own 10 and beats the 5.
         static_cast<HitTest&>(f).Add(sc.s.Canvas("Popup", 5), "PopupCover");
         auto& nested = sc.item->AddComponent<engine::Canvas>();
         nested.overrideSorting = true;
         nested.sortingOrder = 10;
     },
     "Item"},
    {"RotatedItemCornerMisses", [](Scene& sc, UiFixture&) { sc.item->transform.localRotationZ = 45; }, "Background",
     {90, 90}},
    {"ScaledUpItemReachesFurther", [](Scene& sc, UiFixture&) { sc.item->transform.localScale = {2, 2, 1}; }, "Item",
     {150, -150}},
};

// Runs every case through both tests. The case name becomes part of the test name, so it must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ui, HitTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HitCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace uitest
