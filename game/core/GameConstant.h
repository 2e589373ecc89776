#pragma once
#include <string>

namespace game {

// Where the downloaded opponent-names list is kept in the preference store.
struct GameConstant {
    static inline const std::string SaveJsonData = "OpponentNamesList";
    static inline const std::string SheetDataVersion;  // read by nothing
};

}  // namespace game
