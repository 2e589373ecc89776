#pragma once
#include <string_view>

namespace game {

// The front end's analytics reports, in the game reporter's shape: "Velcrest" nests scene,
// selection and level state by member name; "Ram" carries its bucket as the only key.
struct FrontReports {
    static void ReportGameEvent(std::string_view scene, std::string_view selection, std::string_view levelState);
    static void MainSelection(std::string_view selection, std::string_view levelState) {
        ReportGameEvent("MainSelection", selection, levelState);
    }
    static void RamEvent(std::string_view ram);
};

}  // namespace game
