// The hub's milestone screen "GetLevelGif", opened by "MilestoneBtn".
#include <string>

#include "engine/anim/AudioSource.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frontend/GetLevelGif.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/HubProfile.h"
#include "game/scenes/SceneLabels.h"

namespace game {

namespace {
using engine::GameObject;

// The handler names follow no single pattern ("OnCheckToast" has no number, "crossMetalic" starts
// in lower case), so they are listed and not put together from the row index.
struct Milestone {
    const char* title;
    const char* toastHandler;
    const char* boxHandler;
    const char* crossHandler;
};
constexpr Milestone kMilestones[] = {
    {"Rainbow", "OnCheckToast", "Box1", "CrossRainbow"},
    {"Unicorn", "OnCheckToast1", "Box2", "CrossUnicorn"},
    {"Metallic", "OnCheckToast2", "Box3", "crossMetalic"},
};

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// Sets a fixed state and does not flip it: pressing an opening button twice leaves the panel open.
void Toggles(GameObject* button, GameObject* panel, bool on) {
    button->GetComponent<engine::Button>()->onClick.AddListener(
        [p = engine::Ref<GameObject>(panel), on] { if (p) p->SetActive(on); });
}

// A pop-up at scale 0 with its words.
GameObject* PopUpBox(engine::SceneBuilder& s, GameObject* parent, std::string name, engine::Vec2 at, std::string words) {
    GameObject* pop = s.Panel(parent, name, at, {700, 200});
    pop->SetLocalScale({0, 0, 0});
    s.Text(pop, name + "Text", {0, 0}, {660, 160}, std::move(words), 36);
    return pop;
}

// Builds one goal's row and pushes one entry to each list in the script, so index i means the same
// goal in all of them. Rows must be built in table order.
void BuildRow(engine::SceneBuilder& s, GameObject* content, GetLevelGif& gif, int i) {
    const Milestone& m = kMilestones[i];
    std::string n = std::to_string(i + 1);
    // Rows 0, 1 and 2 fall at y 380, 80 and -220. Object names count from 1, so row 0 is
    // "FillDot1".
    float y = 380.0f - 300.0f * float(i);
    GameObject* dot = Hidden(s.Image(content, "FillDot" + n, {-420, y}, {40, 40}, SceneSprite("ui/tick_on", {30, 30})));
    gif.FillDot.push_back(dot);
    // A child of the hidden dot, so the particles cannot show before the dot does.
    gif.Fillparticlet.push_back(&s.Object("Fillparticlet" + n, dot)->AddComponent<engine::ParticleSystem>());
    GameObject* select = s.Button(content, "Selectionbtn" + n, {-230, y}, {260, 110});
    Label(s, select, m.title, 36);
    gif.Selectionbtn.push_back(select);
    GameObject* lock = s.Button(content, "LockBtn" + n, {40, y}, {200, 110});
    Label(s, lock, "Locked", 32);
    s.OnClick(lock, gif, m.toastHandler);
    gif.LockBtn.push_back(lock);
    // Sits 120 below the main lock and calls the same toast handler. It ends 160 below the row's
    // centre, clear of the next row, which is 300 down.
    GameObject* lock1 = s.Button(content, "LockBtnB" + n, {40, y - 120}, {200, 80});
    Label(s, lock1, "How?", 30);
    s.OnClick(lock1, gif, m.toastHandler);
    gif.LockBtn1.push_back(lock1);
    GameObject* box = s.Button(content, "giftbox" + n, {300, y}, {160, 160}, SceneSprite("hub/gift_box", {160, 160}));
    s.OnClick(box, gif, m.boxHandler);
    gif.giftbox.push_back(box);
}
}  // namespace

void BuildHubMilestone(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* open = s.Button(canvas, "MilestoneBtn", {-430, 380}, {200, 90});
    Label(s, open, "Goals", 34);
    GameObject* panel = Hidden(s.Panel(canvas, "GetLevelGif", {0, 0}, {1000, 1500}));
    Toggles(open, panel, true);
    auto& gif = panel->AddComponent<GetLevelGif>();
    GameObject* content = s.Object("MilestoneContent", panel);  // also hosts the achievement effects
    s.Text(content, "MilestoneTitle", {0, 640}, {800, 90}, "Goals", 52);
    for (int i = 0; i < 3; ++i) BuildRow(s, content, gif, i);
    // The toasts are both inactive and at zero scale, so showing one takes both steps. The boxPop
    // panels below are only at zero scale. They all share one spot, so two shown together would
    // overlap.
    gif.ToastCall1 = Hidden(PopUpBox(s, content, "ToastCall1", {0, -520}, "Win contests to open the Rainbow set"));
    gif.ToastCall2 = Hidden(PopUpBox(s, content, "ToastCall2", {0, -520}, "Win contests to open the Unicorn set"));
    gif.ToastCall3 = Hidden(PopUpBox(s, content, "ToastCall3", {0, -520}, "Win contests to open the Metallic set"));
    for (int i = 0; i < 3; ++i)
        gif.boxPop.push_back(PopUpBox(s, content, "boxPop" + std::to_string(i + 1), {0, -520}, "A gift waits at this goal"));
    gif.playbtn = s.Image(content, "playbtn", {0, -680}, {200, 60});
    // A second pass, because it reads the Selectionbtn entries that BuildRow pushed. The popups
    // hang on the panel and come after the content object, so they draw over the rows.
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i + 1);
        GameObject* congrats = Hidden(s.Panel(panel, "CongratesPopup" + n, {0, 0}, {800, 600}));
        s.Text(congrats, "CongratesText" + n, {0, 60}, {700, 120}, std::string(kMilestones[i].title) + " colours are yours!", 44);
        GameObject* cross = s.Button(congrats, "CongratesCross" + n, {330, 240}, {110, 90});
        Label(s, cross, "Close", 30);
        // Closing goes through the script's own handler and not through Toggles, so the script
        // learns of it.
        s.OnClick(cross, gif, kMilestones[i].crossHandler);
        gif.CongratesPopup.push_back(congrats);
        GameObject* select = gif.Selectionbtn[size_t(i)].Get();
        // The popup's opening is registered before PlayParticle, because the particle system made
        // below is a child of the popup and is inactive until that is shown.
        Toggles(select, congrats, true);
        s.OnClick(select, gif, "PlayParticle");
        gif.ParticleSystem.push_back(&s.Object("MilestoneParticles" + n, congrats)->AddComponent<engine::ParticleSystem>());
    }
    gif.AudioSource = &s.Object("MilestoneSound", panel)->AddComponent<engine::AudioSource>();
    // Lies at x 365 to 475 and y 645 to 735, outside the 800 by 600 popups in the middle, so it
    // stays within reach while one is open.
    GameObject* cross = s.Button(panel, "MilestoneCloseBtn", {420, 690}, {110, 90});
    Label(s, cross, "Close", 30);
    Toggles(cross, panel, false);
}

}  // namespace game
