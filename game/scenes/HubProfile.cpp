// The hub's profile panel, name panel and avatar picker.
#include "game/scenes/HubProfile.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/frontend/ItemProgress.h"
#include "game/frontend/MainSelectionScript.h"
#include "game/frontend/PlayerProfile.h"
#include "game/scenes/ContestBuild.h"
#include "game/scenes/ItemsBuild.h"
#include "game/scenes/SceneLabels.h"

namespace game {

namespace {
using engine::GameObject;

// Also the number of profile/pic_ sprites the picker asks for. A 17th avatar would start a fifth
// row at y -670, whose lower edge at -765 passes the panel's bottom at -750. The gift box panel
// loads the same pictures with its own count of 16.
constexpr int kAvatars = 16;

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// A button that switches its panel off.
void Cross(engine::SceneBuilder& s, GameObject* panel, std::string name, engine::Vec2 at) {
    GameObject* cross = s.Button(panel, std::move(name), at, {110, 90});
    Label(s, cross, "Close", 30);
    cross->GetComponent<engine::Button>()->onClick.AddListener(
        [p = engine::Ref<GameObject>(panel)] { if (p) p->SetActive(false); });
}

// Only switches the target on; whatever panel was open before stays open beneath it. The button
// must already have a Button component, since the result of GetComponent is used unchecked.
void Opens(GameObject* button, GameObject* panel) {
    button->GetComponent<engine::Button>()->onClick.AddListener(
        [p = engine::Ref<GameObject>(panel)] { if (p) p->SetActive(true); });
}

// A large avatar with its placeholder child (hidden once a picture is set).
engine::Image* AvatarImage(engine::SceneBuilder& s, GameObject* parent, std::string name, engine::Vec2 at) {
    GameObject* pic = s.Image(parent, name, at, {240, 240}, SceneSprite("profile/pic_1", {120, 120}));
    // A child, so it draws over the picture and hides it until switched off. It ignores presses,
    // which leaves them to the picture.
    GameObject* placeholder = s.Image(pic, name + "Placeholder", {0, 0}, {240, 240}, SceneSprite("profile/placeholder", {240, 240}));
    placeholder->GetComponent<engine::Image>()->raycastTarget = false;
    return pic->GetComponent<engine::Image>();
}

// The name serves twice: as the value text's object name and, with "Label" added, as the
// caption's. The member pointer says which profile field receives the text.
struct TotalRow {
    const char* name;
    const char* label;
    engine::Ref<engine::Text> ProfilePanel::*field;
};
constexpr TotalRow kTotals[] = {
    {"TotalEarnedCoins", "Coins earned", &ProfilePanel::TotalEarnedCoins},
    {"TotalWins", "Wins", &ProfilePanel::TotalWins},
    {"TotalScore", "Score", &ProfilePanel::TotalScore},
    {"TotalLevel", "Levels played", &ProfilePanel::TotalLevel},
    {"TotalRating", "Rating", &ProfilePanel::TotalRating},
    {"TotalMultiLevelPlayed", "Contests played", &ProfilePanel::TotalMultiLevelPlayed},
    {"TotalMultiOutOf", "Contests in all", &ProfilePanel::TotalMultiOutOf},
    {"Totalcoins", "Coins", &ProfilePanel::Totalcoins},
    {"Totalcoins2", "Coins held", &ProfilePanel::Totalcoins2},
    {"TotalCoinsMulti", "Contest coins", &ProfilePanel::TotalCoinsMulti},
};

GameObject* BuildProfilePanel(engine::SceneBuilder& s, GameObject* canvas, MainSelectionScript& hub) {
    GameObject* panel = Hidden(s.Panel(canvas, "ProfilePanel", {0, 0}, {960, 1500}));
    auto& profile = panel->AddComponent<ProfilePanel>();
    // Read while building, so the hub's Photos must be set before this runs.
    profile.Photos = hub.Photos;
    profile.MyPic = AvatarImage(s, panel, "ProfileMyPic", {-250, 520});
    profile.playerName = s.Text(panel, "ProfileName", {150, 580}, {500, 80}, "", 48)->GetComponent<engine::Text>();
    s.Text(panel, "RankLabel", {50, 480}, {200, 60}, "Rank", 34);
    profile.Tagtxt = s.Text(panel, "Tagtxt", {250, 480}, {260, 60}, "", 34)->GetComponent<engine::Text>();
    s.Text(panel, "LevelLabel", {50, 410}, {200, 60}, "Level", 34);
    profile.Levelcount = s.Text(panel, "Levelcount", {250, 410}, {260, 60}, "", 34)->GetComponent<engine::Text>();
    profile.TagImage = s.Image(panel, "TagImage", {420, 450}, {80, 80}, SceneSprite("profile/rank_badge", {80, 80}))
                           ->GetComponent<engine::Image>();
    // Rows are 60 high and 72 apart. The first is centred at y 130 and the tenth at -518, ending
    // at -548. Two more rows would still fit above the panel's bottom at -750.
    for (size_t i = 0; i < std::size(kTotals); ++i) {
        float y = 130.0f - 72.0f * float(i);
        s.Text(panel, std::string(kTotals[i].name) + "Label", {-180, y}, {420, 60}, kTotals[i].label, 34);
        // Starts at "0", so a total not yet filled in still reads as a number.
        profile.*(kTotals[i].field) = s.Text(panel, kTotals[i].name, {220, y}, {260, 60}, "0", 34)->GetComponent<engine::Text>();
    }
    Cross(s, panel, "ProfileCloseBtn", {400, 690});
    return panel;
}

GameObject* BuildNamePanel(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* panel = Hidden(s.Panel(canvas, "FirstTimeNamePanel", {0, 0}, {860, 600}));
    auto& names = panel->AddComponent<FirstTimeNamePanel>();
    s.Text(panel, "NameQuestion", {0, 180}, {760, 80}, "Your name", 44);
    names.DisplayName = s.InputField(panel, "DisplayName", {0, 40}, {640, 110}, "Type a name", 20)
                            ->GetComponent<engine::InputField>();
    GameObject* create = s.Button(panel, "CreateNameBtn", {0, -170}, {320, 110});
    // Saving goes through the script found on the panel; the Close button below bypasses it and
    // merely hides the panel, so a typed name is not handed to OnCreatName that way.
    s.OnClick(create, names, "OnCreatName");
    Label(s, create, "Save");
    Cross(s, panel, "NameCloseBtn", {350, 240});
    return panel;
}

GameObject* BuildPicker(engine::SceneBuilder& s, GameObject* canvas) {
    GameObject* panel = Hidden(s.Panel(canvas, "PictureSelection", {0, 0}, {1000, 1500}));
    auto& picker = panel->AddComponent<PictureSelection>();
    picker.MyPic = AvatarImage(s, panel, "PickerMyPic", {0, 540});
    for (int n = 1; n <= kAvatars; ++n) {
        // Avatars are numbered from 1 but placed from 0, four to a row. Number 6 gives row 1 and
        // column 1, so it lands at x -115, y 20. Buttons of 190 on a step of 230 leave 40 between
        // them.
        int row = (n - 1) / 4, col = (n - 1) % 4;
        engine::Vec2 at{-345.0f + 230.0f * float(col), 250.0f - 230.0f * float(row)};
        std::string number = std::to_string(n);
        GameObject* avatar = s.Button(panel, "Avatar" + number, at, {190, 190},
                                      SceneSprite("profile/pic_" + number, {120, 120}));
        avatar->GetComponent<engine::Button>()->SetEnabled(false);  // opened by the unlock count
        // Passes the number counted from 1, while Ticks and locks count from 0: avatar n has its
        // tick and lock at index n - 1.
        s.OnClick(avatar, picker, "SelectPic", n);
        GameObject* tick = Hidden(s.Image(avatar, "Tick" + number, {60, -60}, {60, 60}, SceneSprite("ui/tick_on", {30, 30})));
        tick->GetComponent<engine::Image>()->raycastTarget = false;
        GameObject* lock = s.Image(avatar, "AvatarLock" + number, {0, 0}, {190, 190}, SceneSprite("profile/lock", {190, 190}));
        // The lock picture covers the whole avatar but lets presses through, so whether a press
        // counts depends on the avatar's Button being enabled and not on this image.
        lock->GetComponent<engine::Image>()->raycastTarget = false;
        picker.Ticks.push_back(tick);
        picker.locks.push_back(lock);
    }
    Cross(s, panel, "PickerCloseBtn", {420, 690});
    return panel;
}
}  // namespace

// Builds the three panels first and wires their openers after, since each opener needs its target.
// The name panel and the picker come after the profile on the canvas, so they draw over it when
// opened from it. The hub's ProfilePhotoOnBar must already be set; it is used without a check.
void BuildHubProfile(engine::SceneBuilder& s, GameObject* canvas, MainSelectionScript& hub) {
    GameObject* profile = BuildProfilePanel(s, canvas, hub);
    GameObject* names = BuildNamePanel(s, canvas);
    GameObject* picker = BuildPicker(s, canvas);
    GameObject* bar = hub.ProfilePhotoOnBar.Get();
    // The photo needs a Button before the next call, which looks one up on it to add the listener.
    bar->AddComponent<engine::Button>();
    Opens(bar, profile);
    GameObject* editName = s.Button(profile, "EditNameBtn", {-170, 260}, {300, 90});
    Label(s, editName, "Edit Name", 32);
    Opens(editName, names);
    GameObject* changeAvatar = s.Button(profile, "ChangeAvatarBtn", {170, 260}, {300, 90});
    Label(s, changeAvatar, "Change Avatar", 30);
    Opens(changeAvatar, picker);
    // The showcase is built only when the canvas already holds this object with its controller;
    // otherwise the step is skipped and the rest goes on.
    if (auto* items = canvas->Find("MainItemsControler"))
        if (auto* controller = items->GetComponent<MainItemsControler>()) BuildItemShowcase(s, canvas, *controller);
    // Comes last, so the milestone button and its panel are placed after the profile panels in the
    // draw order.
    BuildHubMilestone(s, canvas);
}

}  // namespace game
