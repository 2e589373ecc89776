/*
 * Keeps the player's name and avatar in preferences and in step across screens. The picker takes
 * its sprites from the hub, stores the choice and pushes it back to the hub's images. The profile
 * panel rereads the stored totals when enabled, and name entry writes the same MyId key that the
 * panel polls. The hub is reached through MainSelectionScript::Instance; without it, hub updates
 * are skipped.
 */
#include "game/frontend/PlayerProfile.h"

#include <string>

#include "engine/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "game/core/GameConstants.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/MainSelectionScript.h"

namespace game {

using engine::Prefs;

namespace {
// A missing hub and an empty photo list both give null, so callers test one pointer. It points
// into the hub's own vector and must not be kept beyond the call.
const std::vector<engine::Sprite>* HubPhotos() {
    auto hub = MainSelectionScript::Instance.Get();
    return hub && !hub->Photos.empty() ? &hub->Photos : nullptr;
}

// The hub's bar and its avatar show the same picture.
void ShowOnHub(const engine::Sprite& sprite) {
    auto hub = MainSelectionScript::Instance.Get();
    if (!hub) return;
    SetObjectSprite(hub->ProfilePhotoOnBar, sprite);
    if (hub->MyPic) hub->MyPic->sprite = sprite;
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

std::string IntText(std::string_view key) { return std::to_string(Prefs::GetInt(key)); }
}  // namespace

void ShowAvatar(const engine::Ref<engine::Image>& image, const engine::Sprite& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->SetEnabled(true);
    if (auto* placeholder = image->gameObject()->GetChild(0)) placeholder->SetActive(false);
}

void PictureSelection::OnEnable() {
    const auto* photos = HubPhotos();
    // Without hub photos the number of ticks bounds the index, so the chosen tick can still show
    // even though no picture does.
    int count = photos ? int(photos->size()) : int(Ticks.size());
    int index = ChosenProfilePhotoIndex(count);
    OtherTicksFalse();
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends of
    // the range.
    if (size_t(index) < Ticks.size() && Ticks[size_t(index)]) Ticks[size_t(index)]->SetActive(true);
    if (photos) ShowPicture(index);
    AvaterSetUnlocked();
}

// Changes the sprite alone; enabling the image and hiding its placeholder are left to ShowAvatar,
// which SelectPic uses.
void PictureSelection::ShowPicture(int index) {
    const auto* photos = HubPhotos();
    if (!photos || size_t(index) >= photos->size()) return;
    const engine::Sprite& sprite = (*photos)[size_t(index)];
    if (MyPic) MyPic->sprite = sprite;
    ShowOnHub(sprite);
}

void PictureSelection::AvaterSetUnlocked() {
    // The stored number is a count, not an index: 3 opens locks 0, 1 and 2. A count above the list
    // is cut to its size so the loop stays in bounds, and zero or less opens nothing.
    int unlocked = Prefs::GetInt(keys::profileNo, 0);
    if (unlocked > int(locks.size())) {
        engine::Log::Error("Stored \"profileNo\" {} is above the {} avatar locks; opening them all", unlocked,
                           locks.size());
        unlocked = int(locks.size());
    }
    for (int i = 0; i < unlocked; ++i) {
        auto& lock = locks[size_t(i)];
        if (!lock) continue;
        if (auto* parent = lock->parent())
            if (auto* button = parent->GetComponent<engine::Button>()) button->SetEnabled(true);
        lock->SetActive(false);
    }
}

void PictureSelection::SelectPic(int picno) {
    const auto* photos = HubPhotos();
    int count = photos ? int(photos->size()) : 0;
    // picno counts from 1, so avatar 1 uses tick and photo 0. With no photos the count is 0 and
    // every number is rejected, which is why photos can be dereferenced below. Checking before the
    // ticks are cleared leaves the earlier choice intact on a bad number.
    if (picno < 1 || picno > count || size_t(picno) > Ticks.size()) {
        engine::Log::Error("Avatar {} is not among the {} avatars; nothing chosen", picno, count);
        return;
    }
    OtherTicksFalse();
    if (auto& tick = Ticks[size_t(picno - 1)]) tick->SetActive(true);
    // The 1-based number goes both to the running game's state and to preferences; the two must
    // change together.
    GameConstants::PhotoNo = picno;
    Prefs::SetInt(keys::PicNo, picno);
    ShowAvatar(MyPic, (*photos)[size_t(picno - 1)]);
    Prefs::SetInt(keys::PicTrue, 1);
    GameConstants::PicSelected = true;
    ShowOnHub((*photos)[size_t(picno - 1)]);
}

void PictureSelection::OtherTicksFalse() {
    for (auto& tick : Ticks)
        if (tick) tick->SetActive(false);
}

engine::RequiredRefList PictureSelection::RequiredRefs() const {
    return {{"Ticks", Ticks}, {"locks", locks}, {"MyPic", MyPic}};
}

const engine::MethodTable& PictureSelection::Methods() const {
    static const engine::MethodTableOf<PictureSelection> table{
        {"SelectPic", &PictureSelection::SelectPic},
        {"AvaterSetUnlocked", &PictureSelection::AvaterSetUnlocked},
        {"OtherTicksFalse", &PictureSelection::OtherTicksFalse},
    };
    return table;
}

void ProfilePanel::OnEnable() {
    if (!Photos.empty()) ShowAvatar(MyPic, Photos[size_t(ChosenProfilePhotoIndex(int(Photos.size())))]);
    EnsureIntKey(keys::TotalWins, 0);
    SetText(TotalEarnedCoins, IntText(keys::EarnedCoins));
    SetText(TotalWins, IntText(keys::TotalWins));
    SetText(TotalMultiLevelPlayed, IntText(keys::MultiLevelPlayed));
    SetText(TotalLevel, IntText(keys::LevelPlayed));
    SetText(TotalMultiOutOf, IntText(keys::MultiLevelPlayed));
    SetText(Totalcoins, IntText(keys::TotalCoins));
    SetText(Totalcoins2, IntText(keys::TotalCoins));
    SetText(TotalCoinsMulti, IntText(keys::EarnedCoinsMulti));
    // The starting tag is written only while no level has been played; otherwise the tag fields
    // and texts keep what they hold.
    if (Prefs::GetInt(keys::LevelPlayed) == 0) {
        TagName = "Immature";
        TagLevel = "0";
        SetText(Tagtxt, "Immature");
        SetText(Levelcount, "0");
    }
    Update();  // the name reads from the first frame the panel is up
}

void ProfilePanel::Update() {
    // Polling the key each frame picks up a newly entered name without a notification. An empty
    // name is replaced in the store itself, so other readers of MyId get "Player_1" too.
    if (Prefs::GetString(keys::MyId).empty()) Prefs::SetString(keys::MyId, "Player_1");
    SetText(playerName, Prefs::GetString(keys::MyId));
}

engine::RequiredRefList ProfilePanel::RequiredRefs() const {
    return {{"playerName", playerName}, {"MyPic", MyPic}, {"Photos", !Photos.empty()}};
}

void FirstTimeNamePanel::OnCreatName() {
    if (!DisplayName) return;
    const std::string& name = DisplayName->text();
    // An empty entry changes nothing, so the stored name survives.
    if (name.empty()) return;
    Prefs::SetString(keys::MyId, name);
    if (auto hub = MainSelectionScript::Instance.Get())
        if (hub->PlayerName) hub->PlayerName->text = name;
}

const engine::MethodTable& FirstTimeNamePanel::Methods() const {
    static const engine::MethodTableOf<FirstTimeNamePanel> table{{"OnCreatName", &FirstTimeNamePanel::OnCreatName}};
    return table;
}

}  // namespace game
