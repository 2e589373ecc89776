/*
 * Checks how a comma-separated list of button names is split into the names to press.
 */
#include <gtest/gtest.h>

#include "app/window/ScreenshotPresses.h"

namespace windowtest {
namespace {

struct Case {
    const char* list;
    std::vector<std::string> names;
};

TEST(PressList, SplitsAtCommasAndTrimsBlanks) {
    // Empty and blank entries vanish instead of giving empty names, so the last list yields one
    // name from five commas' worth of pieces.
    const Case cases[] = {
        {"", {}},
        {"startBtn", {"startBtn"}},
        {" AcceptBtn ,startBtn,\tShoes_1 ", {"AcceptBtn", "startBtn", "Shoes_1"}},
        {"Canvas/Main Camera", {"Canvas/Main Camera"}},  // blanks inside a name stay
        {",, ,LongDress_2,", {"LongDress_2"}},
    };
    for (const Case& c : cases) EXPECT_EQ(app::ParsePressList(c.list), c.names) << "'" << c.list << "'";
}

}  // namespace
}  // namespace windowtest
