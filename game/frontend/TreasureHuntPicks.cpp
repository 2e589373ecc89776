// Picking boxes, taking more keys and leaving the hunt.
#include <algorithm>
#include <climits>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/GameConstants.h"
#include "game/core/StoredKeys.h"
#include "game/frontend/RewardFlights.h"
#include "game/frontend/TreasureHunt.h"

namespace game::TreasureHunt {

namespace {
using engine::GameObject;

GameObject* Entry(const std::vector<engine::Ref<GameObject>>& list, int i) {
    // A bad index and a cleared reference both give null, so callers need one test for either.
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)].Get() : nullptr;
}
void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Show(const engine::Ref<GameObject>& go, bool on) { Show(go.Get(), on); }
void SetKeyUsed(GameObject* animation, bool used) {
    if (auto* animator = animation ? animation->GetComponent<engine::Animator>() : nullptr) animator->SetBool("KeyUsed", used);
}
int SaturatingAdd(int a, int b) {
    // The sum is made in 64 bits because int overflow is undefined: INT_MAX + 5 stays INT_MAX.
    long long sum = (long long)a + b;
    return int(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
}  // namespace

// Maps a container number to a position in LootboxRewards, the reverse of what the shuffle stored;
// -1 means that no reward is hidden there.
int GameController::RewardHiddenIn(int index) const {
    for (size_t i = 0; i < LootboxRewards.size(); ++i)
        if (LootboxRewards[i].lootboxId == index) return int(i);
    return -1;
}

// Spends one key on one box. The checks come first, so a pick without a key, of a box already
// opened or of one without a reward changes no count and no coins.
void GameController::LootboxSelected(int index) {
    if (keyCount <= 0 || std::find(tempIndexs.begin(), tempIndexs.end(), index) != tempIndexs.end()) return;
    // A box without a reward would cost a key and pay nothing: refused before anything counts.
    int entry = RewardHiddenIn(index);
    if (entry < 0 || !Entry(lootboxContainers, index)) {
        engine::Log::Error("The treasure hunt has no reward behind box {}; the pick is refused", index);
        return;
    }
    tempIndex = index;
    tempIndexs.push_back(index);
    ++openedLootboxCount;
    // Keys are used from the highest slot down: with 3 in hand slot 2 goes first, then 1, then 0.
    // keyCount itself drops further below.
    int used = keyCount - 1;
    UseKey(used);
    const MultiDimensionalRewards& reward = LootboxRewards[size_t(entry)];
    OpenBox(index, reward);
    engine::Log::Debug("Treasure hunt box {} pays {} {}", index, reward.rewardAmount, RewardName(reward.rewardType));
    // The coins are stored at once, whatever the reward type, while the text catches up later in
    // KeyUsedThenCoins. Leaving during the animation therefore loses no coins.
    engine::Prefs::SetInt(keys::TotalCoins, SaturatingAdd(engine::Prefs::GetInt(keys::TotalCoins), reward.rewardAmount));
    selectedRewardIds.push_back(entry);
    // The slot is passed by value, so a later pick that lowers keyCount doesn't change which
    // animation this routine hides.
    StartCoroutine(KeyUsedThenCoins(used));
    --keyCount;
    ShowKeyCount();
    if (keyCount <= 0) OutOfKeys();
}

void GameController::UseKey(int used) {
    GameObject* icon = Entry(KeySImage, used);
    GameObject* animation = Entry(KeySAnimation, used);
    // A missing icon or animation is logged and the pick goes on; the message counts slots from 1.
    if (!icon || !animation) engine::Log::Error("The treasure hunt has no key icon or animation {}", used + 1);
    Show(icon, false);
    Show(animation, true);
    SetKeyUsed(animation, true);
}

void GameController::OpenBox(int index, const MultiDimensionalRewards& reward) {
    // Used below without a null test: the caller must have checked that this container exists, as
    // LootboxSelected does.
    GameObject* container = Entry(lootboxContainers, index);
    // If no box was placed, this is null or some other child; the Lootbox lookup below catches
    // both cases before the reward is written.
    GameObject* box = container->childCount() > 0 ? container->GetChild(0) : nullptr;
    if (auto* animator = box ? box->GetComponent<engine::Animator>() : nullptr) animator->Play("Loot Box Open1");
    if (auto* flights = KeyesGenrater ? KeyesGenrater->GetComponent<KeyFlights>() : nullptr) flights->ShowKeysTOBoxAnim();
    if (GameObject* burst = Entry(CoinsAdding, index)) burst->SetActive(true);
    else engine::Log::Error("The treasure hunt has no coin burst for box {}", index);
    // The opened marker is not inside the container: it is the second child of the container's
    // parent.
    GameObject* cell = container->parent();
    if (cell && cell->childCount() > 1) cell->GetChild(1)->SetActive(true);
    else engine::Log::Error("The treasure hunt's box {} has no opened marker", index);
    auto* lootbox = box ? box->GetComponent<Lootbox>() : nullptr;
    if (!lootbox) return engine::Log::Error("The treasure hunt's box {} was not placed", index);
    if (lootbox->rewardImage) lootbox->rewardImage->sprite = reward.icon;
    if (lootbox->rewardText) lootbox->rewardText->text = std::to_string(reward.rewardAmount);
}

engine::Routine GameController::KeyUsedThenCoins(int used) {
    co_await engine::WaitForSeconds{2};
    GameObject* animation = Entry(KeySAnimation, used);
    Show(animation, false);
    SetKeyUsed(animation, false);
    co_await engine::WaitForSeconds{1};
    // Reached three seconds after the pick. The total is read now rather than carried along, so
    // with overlapping picks an earlier routine already shows the later coins.
    if (totalGem1Text) totalGem1Text->text = std::to_string(engine::Prefs::GetInt(keys::TotalCoins));
}

void GameController::OutOfKeys() {
    Show(noMoreKeyLabel, true);
    Show(noMoreKeyText, true);
    Show(TabToOpen, false);
    Show(NOThanksBtn, true);
    // Boxes opened plus keys in hand is the number of keys given so far. Starting from three, the
    // hand empties at 3, 6 and 9: the first two offer more keys, the third turns the other button
    // into "Continue!".
    if (openedLootboxCount + keyCount <= 8) Show(AddKeysBtn, true);
    if (openedLootboxCount + keyCount == 9 && NOThanksBtn && NOThanksBtn->childCount() > 0)
        if (auto* label = NOThanksBtn->GetChild(0)->GetComponent<engine::Text>()) label->text = "Continue!";
}

// Refills an empty hand while at most 8 keys have been given, then undoes what OutOfKeys showed.
void GameController::AddKey() {
    // A reward delivered twice must not add six keys: keys come only with none in hand.
    if (keyCount > 0 || keyCount + openedLootboxCount > 8) return;
    keyCount += 3;
    ShowKeyCount();
    Show(AddKeysBtn, false);
    // Every icon can come back because the guard lets in no call with keys still in hand.
    for (auto& icon : KeySImage) Show(icon, true);
    Show(noMoreKeyText, false);
    Show(NOThanksBtn, false);
    Show(TabToOpen, true);
    // With 6 boxes opened the refill makes 9, the last one, and the label goes; with 3 opened it
    // makes 6 and the label stays.
    if (openedLootboxCount + keyCount == 9) Show(noMoreKeyLabel, false);
}

void GameController::ShowNextLevel() {
    if (leaving_) return;
    leaving_ = true;
    // The destination is stored before "Loading2" is loaded, so it is in place when that scene
    // starts.
    GameConstants::ScenetoLoad = "EventSelection";
    engine().scenes().LoadScene("Loading2");
}

const engine::MethodTable& GameController::Methods() const {
    static const engine::MethodTableOf<GameController> table{
        {"LootboxSelected", &GameController::LootboxSelected},
        {"AddKey", &GameController::AddKey},
        {"ShowNextLevel", &GameController::ShowNextLevel},
    };
    return table;
}

}  // namespace game::TreasureHunt
