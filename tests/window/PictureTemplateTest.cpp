/*
 * Tests how picture templates expand and how a sprite's name is turned into the values they use. A
 * template takes numbers, texts and markup functions through ${...}, and keeps or drops the part
 * between [[condition]] and [[/]]. The table runs each template against one fixed set of
 * variables; the later tests look at the colours and style numbers worked out from names.
 */
#include <gtest/gtest.h>

#include "app/window/PictureLook.h"
#include "app/window/PictureTemplate.h"

namespace {

struct Case {
    const char* name;
    const char* text;
    const char* expected;  // null: the template does not expand
};

// Built afresh for each case. The dot function reads its first argument with at(0), which throws
// when a template passes none.
app::TemplateVars Vars() {
    app::TemplateVars v;
    v.numbers = {{"w", 200}, {"h", 80}, {"style", 1}, {"n", 3}};
    v.texts = {{"main", "#e0558f"}, {"kind", "hoop"}};
    v.markup["dot"] = [](const std::vector<double>& a) { return "<dot " + app::SvgNumber(a.at(0)) + "/>"; };
    return v;
}

// The arithmetic case shows precedence: 200 - 80 * 2 / 4 + 2 * 3 = 200 - 40 + 6 = 166. The pick
// cases show a zero-based index that wraps both ways: 3 among three choices gives the first, -1
// among two gives the last. Decimals are cut to two places, so -80 / 3 gives -26.67.
const Case kCases[] = {
    {"text stays as it is", "<rect/>", "<rect/>"},
    {"a number", "${w}", "200"},
    {"arithmetic in order", "${w - h * 2 / 4 + (1 + 1) * 3}", "166"},
    {"a negative and decimals", "${-h / 3}", "-26.67"},
    {"min, max and pick", "${min(w, h)} ${max(w, h, 300)} ${pick(n, 10, 20, 30)} ${pick(-1, 1, 2)}", "80 300 10 2"},
    {"a colour", "fill=\"${main}\"", "fill=\"#e0558f\""},
    {"markup from numbers", "${dot(w / 4)}", "<dot 50/>"},
    {"a part kept", "a[[style=1]]b[[/]]c", "abc"},
    {"a part left out", "a[[style!=1]]b[[/]]c", "ac"},
    {"comparisons of expressions", "[[n > style + 1]]x[[/]][[n < 2]]y[[/]]", "x"},
    {"a text compared", "[[kind=hoop]]o[[/]][[kind!=hoop]]-[[/]]", "o"},
    {"parts nest", "[[style=1]]a[[n=3]]b[[/]][[n=4]]c[[/]]d[[/]]", "abd"},
    {"an unknown number", "${size}", nullptr},
    {"an unknown function", "${twice(w)}", nullptr},
    {"division by zero", "${w / (h - 80)}", nullptr},
    {"an unclosed substitution", "${w", nullptr},
    {"an unclosed part", "[[style=1]]a", nullptr},
    {"a close without an open", "a[[/]]", nullptr},
    {"a condition without a comparison", "[[style]]a[[/]]", nullptr},
};

class PictureTemplateTest : public ::testing::TestWithParam<Case> {};

TEST_P(PictureTemplateTest, Expands) {
    const Case& c = GetParam();
    std::string error;
    const std::string out = app::ExpandTemplate(c.text, Vars(), error);
    // Success must leave the error empty, and failure must return no text at all, not the piece
    // expanded before the mistake.
    if (c.expected) {
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(error, "");
    } else {
        EXPECT_EQ(out, "");
        EXPECT_NE(error, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureTemplateTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    // gtest takes only letters, digits and underscores in a test name, so "a number" becomes
    // a_number. Names must still differ after this.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(PictureLook, TheNumberAtTheEndOfANameCounts) {
    // Leading zeros do not matter, and a name that does not end in digits counts as 0.
    EXPECT_EQ(app::NumberOf("bride/hair_07"), 7);
    EXPECT_EQ(app::NumberOf("reward/x3"), 3);
    EXPECT_EQ(app::NumberOf("bride/hair_default"), 0);
    EXPECT_EQ(app::NumberOf(""), 0);
}

TEST(PictureLook, ItemsOfAFamilyLookAlikeWhereverTheyShowAndDifferFromTheirNeighbours) {
    app::LookSource dress{.palette = "dress", .family = "longdress"};
    // Folder and size differ between the first two looks while the item number is the same, so
    // colour and style must match; number 4 must get another main colour.
    const auto a = app::LookOf("bride/longdress_03", dress, 600, 980);
    const auto icon = app::LookOf("items/longdress_03", dress, 120, 140);
    const auto next = app::LookOf("bride/longdress_04", dress, 600, 980);
    EXPECT_EQ(a.texts.at("main"), icon.texts.at("main"));
    EXPECT_EQ(a.numbers.at("style"), icon.numbers.at("style"));
    EXPECT_NE(a.texts.at("main"), next.texts.at("main"));
    EXPECT_EQ(a.texts.at("main"), app::LookOf("bride/longdress_03", dress, 600, 980).texts.at("main"));
}

TEST(PictureLook, AnEntrysOwnMainColourGivesItsShades) {
    app::LookSource own{.colours = {{"main", "#000000"}}};
    const auto v = app::LookOf("ui/x", own, 10, 10);
    EXPECT_EQ(v.texts.at("main"), "#000000");
    EXPECT_EQ(v.texts.at("shade"), "#000000");
    // Black cannot get darker, so the shade stays black, while the light tone rises to 140 of 255,
    // about 55% of the way to white.
    EXPECT_EQ(v.texts.at("light"), "#8c8c8c");
}

}  // namespace
