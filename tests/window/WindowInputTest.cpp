/*
 * Checks how SDL events in window coordinates reach the engine as clicks, drags, the back key and
 * app state. Most tests lay out a canvas, open the window, push events and run a frame, then look
 * at what the listeners noted or at the engine's input. The 1000 x 960 window is wider than the
 * game's shape, which leaves bars at the sides for the edge cases.
 */
#include "WindowFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "platform/Device.h"

namespace windowtest {
namespace {

using engine::GameObject;
using engine::Vec2;

// Keeps every drag position in order, so a test can count the calls as well as compare the points.
class DragNotes final : public engine::Behaviour, public engine::IDragHandler {
public:
    std::vector<Vec2> drags;
    void OnDrag(const engine::PointerEventData& e) override { drags.push_back(e.position); }
};

class WindowInputTest : public WindowFixture {
protected:
    std::vector<std::string> clicks;
    GameObject* canvas = s.Canvas("Canvas");

    GameObject* NotingButton(const std::string& name, Vec2 at) {
        GameObject* b = s.Button(canvas, name, at, {300, 200}, "btn");
        b->GetComponent<engine::Button>()->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
};

TEST_F(WindowInputTest, AClickAtAButtonsWindowPositionPressesIt) {
    // Mirror images: a click that lost the flip between window and screen would press the other.
    GameObject* top = NotingButton("Top", {-300, 700});
    NotingButton("Bottom", {-300, -700});
    Open();
    Click(*top);
    EXPECT_EQ(clicks, std::vector<std::string>{"Top"});
}

TEST_F(WindowInputTest, APressOnTheBarsIsNoTouch) {
    NotingButton("Full", {0, 0})->transform.sizeDelta = {1080, 1920};
    // At 960 high the game is 540 wide, leaving bars of 230 on each side: x = 50 falls on the left
    // bar, x = 500 on the button.
    Open(1000, 960);
    Click(Vec2{50, 480});
    EXPECT_TRUE(clicks.empty());
    Click(Vec2{500, 480});
    EXPECT_EQ(clicks, std::vector<std::string>{"Full"});
}

TEST_F(WindowInputTest, EachMoveWhileHeldIsOneDragAndLeavingTheScreenStopsAtItsEdge) {
    GameObject* pad = s.Panel(canvas, "Pad", {0, 0}, {1080, 1920});
    auto& notes = pad->AddComponent<DragNotes>();
    Open(1000, 960);
    const auto& box = window->letterbox();
    PushMouse(SDL_MOUSEBUTTONDOWN, {500, 480});
    PushMouse(SDL_MOUSEMOTION, {520, 480});
    PushMouse(SDL_MOUSEMOTION, {540, 470});
    Frame();
    // Both moves were queued before one frame, yet each gives its own drag instead of merging into
    // the last.
    ASSERT_EQ(notes.drags.size(), 2u);
    EXPECT_EQ(notes.drags[1], box.ToScreen({540, 470}));
    PushMouse(SDL_MOUSEMOTION, {990, 470});  // over the right-hand bar
    PushMouse(SDL_MOUSEBUTTONUP, {990, 470});
    Frame();
    ASSERT_EQ(notes.drags.size(), 3u);
    // The picture ends at x = 770, so 990 would map to 1520 on the screen; it is held at the 1080
    // edge.
    EXPECT_FLOAT_EQ(notes.drags[2].x, 1080);
    // A release over the bar must still end the hold, or the drag would carry on.
    EXPECT_FALSE(e.events().input().held);
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyOnItsRelease) {
    Open();
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    Frame();
    // Holding the key down is not enough; backUp turns true only in the frame that gets the
    // release.
    EXPECT_FALSE(e.events().input().backUp);
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(e.events().input().backUp);
}

TEST_F(WindowInputTest, MinimisingSendsTheAppToTheBackgroundAndClosingEndsThePump) {
    platform::Device device;
    Open();
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.windowID = window->windowId();
    ev.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&ev);
    // The pump alone carries the change to the device, with no engine step, and minimising does
    // not end the loop.
    EXPECT_TRUE(window->PumpEvents());
    EXPECT_TRUE(device.inBackground());
    ev.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&ev);
    window->PumpEvents();
    EXPECT_FALSE(device.inBackground());
    // Cleared so that the quit event carries nothing over from the window event.
    ev = {};
    ev.type = SDL_QUIT;
    SDL_PushEvent(&ev);
    EXPECT_FALSE(window->PumpEvents());
}

}  // namespace
}  // namespace windowtest
