#include "CoreFixture.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace coretest {
namespace {

// Sets up in Start what a tap depends on: a flag, and optionally a lock on the item.
class Gate final : public engine::Behaviour {
public:
    Journal* journal = nullptr;
    engine::Ref<engine::Button> item;
    bool lockInStart = false;
    bool ready = false;

    void Start() override {
        ready = true;
        if (lockInStart) item->interactable = false;
    }
    void OnItem() { journal->Add(ready ? "click after Start" : "click before Start"); }
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTableOf<Gate> table{{"OnItem", &Gate::OnItem}};
        return table;
    }
};

class StartBeforeTap : public CoreTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        e.scenes().Register("Lobby", 0, [this](engine::SceneBuilder& s) {
            engine::GameObject* canvas = s.Canvas("Canvas");
            engine::GameObject* item = s.Button(canvas, "Item", {0, 0}, {300, 300});
            auto& gate = canvas->AddComponent<Gate>();
            gate.journal = &journal;
            gate.item = item->GetComponent<engine::Button>();
            gate.lockInStart = GetParam();
            s.OnClick(item, gate, "OnItem");
        });
    }
};

// The load lands at the end of a step; a tap queued right after it is delivered in the next
// step, after that step's Start calls.
TEST_P(StartBeforeTap, TheFirstTapAfterALoadFindsStartDone) {
    e.scenes().LoadScene("Lobby");
    e.Step();
    engine::GameObject* item = e.Find("Canvas/Item");
    ASSERT_NE(item, nullptr);
    engine::Vec2 at = e.events().ScreenPositionOf(*item);
    e.events().QueuePointerDown(at);
    e.events().QueuePointerUp(at);
    e.Step();
    EXPECT_EQ(journal.Take(), GetParam() ? Lines{} : Lines{"click after Start"});
}

INSTANTIATE_TEST_SUITE_P(LockedOrNot, StartBeforeTap, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LockedInStart" : "OpenInStart"; });

}  // namespace
}  // namespace coretest
