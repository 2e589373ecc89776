#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace game {

// The opponent-names list; fields missing from the text stay empty.
struct Names {
    std::string version;
    std::vector<std::string> IndianBoysNames, IndianGirlsNames, IndianSurNames;
    std::vector<std::string> PakistaniBoysName, PakistaniGirlsName, PakistaniSurNames;
    std::vector<std::string> WestranBoysName, WestranGirlsName;
};

// The list read from text, or nothing (logged) when the text is not one JSON object.
std::optional<Names> ParseNames(std::string_view text);

// Where the contest scene downloads the list: the game's own address unless a run set
// another (`--names-url`, for tests that serve a list from this machine); empty resets it.
const std::string& NamesListAddress();
void SetNamesListAddress(std::string address);

// One country type of the opponent: avatars by gender, flags and the shown name.
struct OponentData {
    std::string UserCountryName;
    std::vector<engine::Sprite> BoysIcons;
    std::vector<engine::Sprite> GirlsICons;
    std::string OponentName;
    std::vector<engine::Sprite> OpenentFlag;
};

struct OponentDefine {
    std::vector<OponentData> oponentdata;  // by country type 0, 1, 2
};

// The identity draw's rules: t in 0..29 gives the country type; the 1..9 gender draw gives
// a boy for 6..9 in types 0 and 2, and for 1..5 in type 1.
constexpr int CountryTypeFor(int t) { return t <= 10 ? 0 : (t <= 20 ? 1 : 2); }
constexpr bool IsBoyFor(int countryType, int genderDraw) {
    return countryType == 1 ? genderDraw <= 5 : genderDraw >= 6;
}

}  // namespace game
