/*
 * Builds a small scene that exercises a button click, a coroutine and a call delayed by name.
 * BuildDemoScene creates the objects and hands the controller its references; Start then sets the
 * counting and the delayed banner going. The click and the delayed call find their methods by name
 * through the table in Methods.
 */
#include "app/DemoScene.h"

#include "engine/Engine.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"

namespace app {

// The two run side by side: the routine repeats without end, while the delayed call is asked for
// once.
void DemoController::Start() {
    StartCoroutine(CountSeconds());
    Invoke("ShowBanner", 1.0);
}

void DemoController::OnPlayTapped() {
    ++taps;
    status->text = taps == 1 ? "Tapped once" : fmt::format("Tapped {} times", taps);
}

void DemoController::ShowBanner() { banner->SetActive(true); }

engine::Routine DemoController::CountSeconds() {
    for (;;) {
        // The wait comes before the count, so the clock keeps its built "0" through the first
        // second and then shows "1".
        co_await engine::WaitForSeconds{1.0};
        ++seconds;
        clock->text = std::to_string(seconds);
    }
}

// These names must match the strings given to Invoke and OnClick, so renaming a method means
// changing both places. The table is static and is built once for all controllers.
const engine::MethodTable& DemoController::Methods() const {
    static const engine::MethodTableOf<DemoController> table{
        {"OnPlayTapped", &DemoController::OnPlayTapped},
        {"ShowBanner", &DemoController::ShowBanner},
    };
    return table;
}

namespace {

void BuildDemoScene(engine::SceneBuilder& s) {
    engine::GameObject* canvas = s.Canvas("Canvas");
    s.Panel(canvas, "Background", {0, 0}, {1080, 1920}, "demo_background");
    s.Text(canvas, "Title", {0, 700}, {900, 140}, "Sorvenna", 80);
    engine::GameObject* play = s.Button(canvas, "PlayButton", {0, 0}, {420, 140}, "demo_button");
    s.Text(play, "Label", {0, 0}, {400, 120}, "Play");
    engine::GameObject* status = s.Text(canvas, "Status", {0, -300}, {900, 100}, "Not tapped");
    engine::GameObject* clock = s.Text(canvas, "Clock", {0, -450}, {400, 100}, "0");
    engine::GameObject* banner = s.Text(canvas, "Banner", {0, 400}, {900, 120}, "Welcome!");
    // Switched off here so that ShowBanner has something to reveal a second after Start.
    banner->SetActive(false);

    auto& controller = canvas->AddComponent<DemoController>();
    // The status and clock references point to the Text components, while the banner stays a whole
    // object because ShowBanner switches it on.
    controller.status = status->GetComponent<engine::Text>();
    controller.clock = clock->GetComponent<engine::Text>();
    controller.banner = banner;
    s.OnClick(play, controller, "OnPlayTapped");
}

}  // namespace

// Past the game's own build indexes: the demo is not part of the game's scene list.
void RegisterDemoScene(engine::SceneManager& scenes) { scenes.Register(kDemoSceneName, kDemoBuildIndex, BuildDemoScene); }

}  // namespace app
