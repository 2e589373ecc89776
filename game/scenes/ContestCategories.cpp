/*
 * Holds the wardrobe as one constant table and turns its entries into engine objects. A slot
 * number picks a row, the row's letters give each item's tier and lock, and AddFamily puts the
 * component that serves the slot on a layer. The row order is the lookup key, so a new category
 * needs its row at the position of its slot value as well as a case in AddFamily.
 */
#include "game/scenes/ContestCategories.h"

#include <array>

#include "engine/Log.h"
#include "game/core/Accessories.h"
#include "game/core/BgFamily.h"
#include "game/core/ItemTier.h"
#include "game/core/MainDresses.h"
#include "game/core/MakeUpFamilies.h"

namespace game {

namespace {
using D = myDress;
// Slot order; the dress-up side holds the clothes and the background, the make-up side
// the face and head.
constexpr std::array<ContestCategory, kSlotCount> kCategories{{
    {D::LongDress, "LongDress", false, "CCHCPCHCCHPC", "....L...L..V", false},
    {D::Frock, "Frock", false, "CHCCPHCCHC", "...L....V.", false},
    {D::Suit, "Suit", false, "CCHPCHCC", "....L..V", false},
    {D::Skirt, "Skirt", false, "CHCCHPCCH", "...L...V.", false},
    {D::Shurug, "Shurug", false, "CCHCPCHC", "...L....", false},
    {D::Shoes, "Shoes", false, "CHCCPHCCHCPC", "..L....V....", false},
    {D::Glove, "Glove", false, "CCHCPHCC", "....L...", false},
    {D::Bangel, "Bangel", false, "CHCCHPCCHCCP", "...L......V.", false},
    {D::Bouqets, "Bouqets", false, "CCHCPCHCCH", "....L....V", false},
    {D::Bag, "Bag", false, "CHCPCCHC", "...L...V", false},
    {D::Dupata, "Dupata", false, "CCHCCPHCCH", ".....L....", false},
    {D::Bg, "Bg", false, "CCHCPHCCHCPCCHCP", "....L......L...V", true},
    {D::Skin, "Skin", true, "CCHCPHCC", "......L.", true},
    {D::Blush, "Blush", true, "CHCCPCHC", "....L...", false},
    {D::Lips, "Lips", true, "CCHCPHCCHCPC", "....L.....V.", true},
    {D::Hair, "Hair", true, "CHCCHPCCHCPCCHCP", "...L....L....V..", true},
    {D::Nacklace, "Nacklace", true, "CCHCPCCHCP", "....L....V", false},
    {D::Earing, "Earing", true, "CHCCPHCCHC", "...L....V.", false},
    {D::Crown, "Crown", true, "CCHPCCHCPC", "...L.....V", false},
    {D::ShortFrock, "ShortFrock", false, "CHCCPHCCHCPC", "....L.....V.", false},
    {D::Eye, "Eye", true, "CCHCPHCCHC", "....L....V", true},
}};
}  // namespace

// The span points at static data, so callers may keep it for the whole run.
std::span<const ContestCategory> ContestCategories() { return kCategories; }

// Looks up by position, not by the row's slot field: 3 returns the fourth row, Skirt. A number
// past the end makes at() throw, and so does a negative one, which turns into a huge size_t.
const ContestCategory& ContestCategoryOf(int slot) { return kCategories.at(size_t(slot)); }

// Any letter other than H or P counts as common, so a mistyped letter in the table gives a common
// item and no error.
std::string_view TierTagOf(char letter) {
    switch (letter) {
        case 'H': return kHotTag;
        case 'P': return kPremiumTag;
        default: return kCommonTag;
    }
}

// Class names do not always follow the slot names: Skin gets SkinTone, Lips gets LipStick, Eye
// gets Eyes. With no default case, a compiler can warn when a new slot has no family.
DressUp& AddFamily(myDress slot, engine::GameObject& layer) {
    switch (slot) {
        case D::LongDress: return layer.AddComponent<LongDress>();
        case D::Frock: return layer.AddComponent<Frock>();
        case D::Suit: return layer.AddComponent<Suit>();
        case D::Skirt: return layer.AddComponent<Skirt>();
        case D::Shurug: return layer.AddComponent<Shurug>();
        case D::Shoes: return layer.AddComponent<shoes>();
        case D::Glove: return layer.AddComponent<Glove>();
        case D::Bangel: return layer.AddComponent<Bangels>();
        case D::Bouqets: return layer.AddComponent<Bouqets>();
        case D::Bag: return layer.AddComponent<Bag>();
        case D::Dupata: return layer.AddComponent<Dupata>();
        case D::Bg: return layer.AddComponent<Bg>();
        case D::Skin: return layer.AddComponent<SkinTone>();
        case D::Blush: return layer.AddComponent<Blush>();
        case D::Lips: return layer.AddComponent<LipStick>();
        case D::Hair: return layer.AddComponent<Hair>();
        case D::Nacklace: return layer.AddComponent<Nacklace>();
        case D::Earing: return layer.AddComponent<Earing>();
        case D::Crown: return layer.AddComponent<Crown>();
        case D::ShortFrock: return layer.AddComponent<ShortFrock>();
        case D::Eye: return layer.AddComponent<Eyes>();
    }
    // Reached by a slot value that no case names. The function returns a reference and so must
    // still supply a component.
    engine::Log::Error("No item family for wardrobe slot {}", Slot(slot));
    return layer.AddComponent<EyeShade>();
}

}  // namespace game
