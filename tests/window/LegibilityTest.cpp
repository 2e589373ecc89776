/*
 * Checks the colour rule that keeps text readable on its box, and the shelf that shows toasts one
 * at a time. The colour cases go through one parameterised test, which compares the exact result
 * and then its contrast. The shelf is driven by hand: each Update gets the whole list of toasts
 * asked for so far and the current time in seconds, so no real clock is involved.
 */
#include <gtest/gtest.h>

#include "app/window/Legibility.h"
#include "app/window/ToastShelf.h"

namespace windowtest {
namespace {

using app::Rgba8;

constexpr Rgba8 kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kDark{24, 24, 32, 255};

struct ContrastCase {
    const char* name;
    Rgba8 text, background, drawn;
};

// A text colour changes only when it does not read: black on white stays black rather than
// becoming kDark. Alpha passes through, so 100 stays 100.
const ContrastCase kContrastCases[] = {
    {"white on white turns dark", kWhite, kWhite, kDark},
    {"white on a light placeholder turns dark", kWhite, {190, 220, 140, 255}, kDark},
    {"white on a dark plate stays white", kWhite, {40, 40, 48, 255}, kWhite},
    {"dark on dark turns white", kDark, {30, 30, 60, 255}, kWhite},
    {"black on white stays", kBlack, kWhite, kBlack},
    {"a coloured text that reads keeps its colour", {200, 30, 30, 255}, kWhite, {200, 30, 30, 255}},
    {"a fading text keeps its fade", {255, 255, 255, 100}, kWhite, {24, 24, 32, 100}},
};

class ContrastRule : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastRule, TextTakesAColourThatReadsOnItsBox) {
    const ContrastCase& c = GetParam();
    EXPECT_EQ(app::ReadableTextColor(c.text, c.background), c.drawn);
    const Rgba8 drawn = app::ReadableTextColor(c.text, c.background);
    // Contrast is measured with alpha forced to 255, so a fading text is judged by its solid
    // colour.
    EXPECT_GE(app::ContrastRatio({drawn.r, drawn.g, drawn.b, 255}, c.background), app::kReadableContrast);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContrastRule, ::testing::ValuesIn(kContrastCases), [](const auto& info) {
    std::string n = info.param.name;
    // Test names may not contain spaces, so these become underscores.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(ContrastRatio, RunsFromOneToTwentyOne) {
    EXPECT_DOUBLE_EQ(app::ContrastRatio(kWhite, kWhite), 1.0);
    // Black on white is the widest ratio: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(app::ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_EQ(app::Over({255, 255, 255, 0}, kBlack), kBlack);
    EXPECT_EQ(app::Over({255, 255, 255, 255}, kBlack), kWhite);
}

TEST(ToastShelf, ShowsEachToastInTurnForItsLength) {
    app::ToastShelf shelf;
    std::vector<platform::Toast> asked;
    shelf.Update(asked, 0);
    EXPECT_EQ(shelf.Showing(), nullptr);
    asked.push_back({"Video Ad not Available!", false});
    asked.push_back({"Sorry, No Internet Connection!", true});
    shelf.Update(asked, 1);
    ASSERT_NE(shelf.Showing(), nullptr);
    EXPECT_EQ(*shelf.Showing(), "Video Ad not Available!");
    shelf.Update(asked, 2.9);  // short: 2 s from 1
    EXPECT_EQ(*shelf.Showing(), "Video Ad not Available!");
    // The end time is exclusive: at exactly 3.0 the first toast is over and the next one starts.
    shelf.Update(asked, 3.0);
    ASSERT_NE(shelf.Showing(), nullptr);
    EXPECT_EQ(*shelf.Showing(), "Sorry, No Internet Connection!");
    shelf.Update(asked, 6.4);  // long: 3.5 s from 3
    EXPECT_NE(shelf.Showing(), nullptr);
    shelf.Update(asked, 6.5);
    EXPECT_EQ(shelf.Showing(), nullptr);
}

TEST(ToastShelf, AClearedRecordStartsAfresh) {
    app::ToastShelf shelf;
    std::vector<platform::Toast> asked{{"one", false}, {"two", false}};
    shelf.Update(asked, 0);
    // One late update runs through the whole queue: by 10 both short toasts have expired.
    shelf.Update(asked, 10);
    EXPECT_EQ(shelf.Showing(), nullptr);
    // The list is now shorter than the number already shown, so the shelf has to start again from
    // its first entry.
    asked = {{"three", false}};
    shelf.Update(asked, 11);
    ASSERT_NE(shelf.Showing(), nullptr);
    EXPECT_EQ(*shelf.Showing(), "three");
}

}  // namespace
}  // namespace windowtest
