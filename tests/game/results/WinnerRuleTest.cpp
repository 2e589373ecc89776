// The winner is decided by the categories dressed, never by the points.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/OtherChareterData.h"
#include "game/core/myDress.h"
#include "game/scenes/ContestCategories.h"

namespace game::testing {
namespace {

using D = myDress;

// Builds a full-length list in which only the named slots are dressed, so a row's result depends
// on nothing but the slots it lists.
std::vector<bool> Dressed(std::initializer_list<D> slots) {
    std::vector<bool> checks(kSlotCount, false);
    for (D s : slots) checks[size_t(Slot(s))] = true;
    return checks;
}

// Calls the rule directly, without a scene. A win needs the slot passed as the main one plus the
// six below; a long dress in slot 0 therefore loses when the main slot is 1.
TEST(WinnerRule, TheMainDressAndSixCategoriesAllDressedWin) {
    // The main dress is left out because its slot changes with the event; each row passes it
    // separately.
    const std::initializer_list<D> required = {D::Shoes, D::Earing, D::Nacklace, D::Eye, D::Lips, D::Hair};
    struct Case {
        const char* what;
        std::vector<bool> checks;
        int mainSlot;
        bool wins;
    } const cases[] = {
        {"long dress event, all", Dressed({D::LongDress, D::Shoes, D::Earing, D::Nacklace, D::Eye, D::Lips, D::Hair}), 0, true},
        {"frock event, all", Dressed({D::Frock, D::Shoes, D::Earing, D::Nacklace, D::Eye, D::Lips, D::Hair}), 1, true},
        {"short frock event, all", Dressed({D::ShortFrock, D::Shoes, D::Earing, D::Nacklace, D::Eye, D::Lips, D::Hair}), 19, true},
        {"suit event, all", Dressed({D::Suit, D::Shoes, D::Earing, D::Nacklace, D::Eye, D::Lips, D::Hair}), 2, true},
        {"another event's dress", Dressed({D::LongDress, D::Shoes, D::Earing, D::Nacklace, D::Eye, D::Lips, D::Hair}), 1, false},
        {"everything else but the main dress", [] {
             // Every slot is worn except 0, which is this row's main slot, so the other dresses
             // cannot stand in for it.
             auto c = std::vector<bool>(kSlotCount, true);
             c[0] = false;
             return c;
         }(), 0, false},
        {"nothing", Dressed({}), 0, false},
        {"main slot out of range", std::vector<bool>(kSlotCount, true), kSlotCount, false},
        {"negative main slot", std::vector<bool>(kSlotCount, true), -1, false},
        {"short checks", std::vector<bool>(3, true), 0, false},
    };
    // The last rows guard the indexing. kSlotCount is one past the last slot and -1 lies before
    // the first, while a list of 3 holds main slot 0 but not slot 5 or above. Each must give a
    // loss instead of an out-of-range read.
    for (const auto& c : cases) EXPECT_EQ(PlayerWinsByDress(c.checks, c.mainSlot), c.wins) << c.what;

    // Each required category missing alone loses, whatever else is worn.
    for (D missing : required) {
        // Starting from everything worn isolates the one missing category as the only possible
        // cause of the loss.
        auto checks = std::vector<bool>(kSlotCount, true);
        checks[size_t(Slot(missing))] = false;
        EXPECT_FALSE(PlayerWinsByDress(checks, 0)) << "without slot " << Slot(missing);
    }
    // The slots are the ones the rule names by number.
    EXPECT_EQ((std::vector<int>{Slot(D::Shoes), Slot(D::Earing), Slot(D::Nacklace), Slot(D::Eye), Slot(D::Lips), Slot(D::Hair)}),
              (std::vector<int>{5, 17, 16, 20, 14, 15}));
}

}  // namespace
}  // namespace game::testing
