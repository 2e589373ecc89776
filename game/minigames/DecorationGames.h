#pragma once
#include <span>
#include <string_view>

#include "game/core/GameAppmatricadata.h"

namespace game {

// Where the decoration games differ, one column a game. The shared controller reads its
// game's column; a game added later adds its column here rather than a copy of the code.
struct DecorationGame {
    std::string_view EventName;
    GameAppmatricadata::selection selection;
    int steps;                       // Next presses that complete a visit
    std::string_view startEase;      // the first grid's slide in
    std::string_view stepEase;       // the step grids' slides
    float gridOutY;                  // where a step grid goes when its step ends
    bool gridOutSwitchedOff;         // the grid going out is hidden before it slides
    std::string_view completionAd;   // the last Next's interstitial, empty for none
    bool instanceOnlyWhenNoneHeld;   // the static instance keeps a live one
    bool previewEndsAtStart;         // a preview flag left set is ended when the scene starts
};

namespace decoration {
inline constexpr DecorationGame kBouquet{
    .EventName = "Bouquet",
    .selection = GameAppmatricadata::selection::BouquetDecorationEvent,
    .steps = 3,
    .startEase = "liner",
    .stepEase = "spring",
    .gridOutY = -1288,
    .gridOutSwitchedOff = true,
    .completionAd = "BouquetDeco_LevelComplete_Ad",
    .instanceOnlyWhenNoneHeld = true,
    .previewEndsAtStart = true,
};

inline constexpr DecorationGame kCake{
    .EventName = "Cake",
    .selection = GameAppmatricadata::selection::CakeDecorationEvent,
    .steps = 5,
    .startEase = "liner",
    .stepEase = "liner",
    .gridOutY = -1288,
    .gridOutSwitchedOff = true,
    .completionAd = "CakeDeco_LevelComplete_Ad",
    .instanceOnlyWhenNoneHeld = false,
    .previewEndsAtStart = false,
};

inline constexpr DecorationGame kInvitation{
    .EventName = "Invitadion",
    .selection = GameAppmatricadata::selection::InvitationEvent,
    .steps = 5,
    .startEase = "spring",
    .stepEase = "spring",
    .gridOutY = -1088,
    .gridOutSwitchedOff = false,
    .completionAd = "",
    .instanceOnlyWhenNoneHeld = false,
    .previewEndsAtStart = false,
};

inline constexpr DecorationGame kGames[] = {kBouquet, kCake, kInvitation};
}  // namespace decoration

inline std::span<const DecorationGame> DecorationGames() { return decoration::kGames; }

}  // namespace game
