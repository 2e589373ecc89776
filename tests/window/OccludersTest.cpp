/*
 * Checks that the occluder list leaves of a rectangle just the parts that no later box hides.
 * Boxes go in with a draw order, and a query for one order and rect returns the parts still in
 * sight. The table demands an exact answer, pixel by pixel; the crowded grid at the end lets
 * hidden pixels stay but no visible one be lost or given twice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/window/Occluders.h"

namespace windowtest {
namespace {

struct Box {
    size_t order;
    SDL_Rect rect;
};
struct Case {
    const char* name;
    std::vector<Box> boxes;
    size_t order;
    SDL_Rect rect;
    // Area left in sight: the two halving boxes take 50 and 25 of 100 pixels, which leaves 25.
    int visiblePixels;
};

bool Inside(int x, int y, const SDL_Rect& r) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

// Every pixel of the rect is in exactly one part when no box from `order` on covers it, and
// in none when one does.
void ExpectExactParts(const Case& c, std::span<const SDL_Rect> parts) {
    for (int y = c.rect.y; y < c.rect.y + c.rect.h; ++y)
        for (int x = c.rect.x; x < c.rect.x + c.rect.w; ++x) {
            bool covered = false;
            // A box at the queried order itself counts as covering; only lower orders are ignored.
            for (const Box& b : c.boxes) covered |= b.order >= c.order && Inside(x, y, b.rect);
            int in = 0;
            for (const SDL_Rect& p : parts) in += Inside(x, y, p);
            ASSERT_EQ(in, covered ? 0 : 1) << c.name << " at " << x << "," << y;
        }
}

TEST(Occluders, LeavesInSightExactlyWhatNoLaterBoxCovers) {
    const Case cases[] = {
        {"no boxes", {}, 0, {0, 0, 10, 10}, 100},
        {"a box drawn before does not hide", {{1, {0, 0, 10, 10}}}, 2, {0, 0, 10, 10}, 100},
        {"a box drawn after covers all", {{3, {-5, -5, 30, 30}}}, 2, {0, 0, 10, 10}, 0},
        {"a box in the middle leaves a ring", {{3, {3, 3, 4, 4}}}, 0, {0, 0, 10, 10}, 84},
        {"two boxes halve it twice", {{1, {0, 0, 5, 10}}, {2, {5, 0, 5, 5}}}, 0, {0, 0, 10, 10}, 25},
        {"a box beside it changes nothing", {{1, {10, 0, 5, 5}}}, 0, {0, 0, 10, 10}, 100},
        {"an empty rect has nothing", {{1, {0, 0, 5, 5}}}, 0, {0, 0, 0, 10}, 0},
    };
    app::Occluders o;
    for (const Case& c : cases) {
        // One list serves all the cases, so the boxes of the case before must go first.
        o.Clear();
        for (const Box& b : c.boxes) o.Add(b.order, b.rect);
        const std::span<const SDL_Rect> parts = o.Visible(c.order, c.rect);
        int pixels = 0;
        for (const SDL_Rect& p : parts) pixels += p.w * p.h;
        // The sum alone could hide an overlap that makes up for a gap, so the check pixel by pixel
        // follows.
        EXPECT_EQ(pixels, c.visiblePixels) << c.name;
        ExpectExactParts(c, parts);
    }
}

TEST(Occluders, ManyHolesKeepSomeCoveredPixelsButNeverLoseOne) {
    app::Occluders o;
    // The holes sit in a grid of 8 by 5 cells, each 5 pixels wide: i = 9 gives order 10 and a 2 x
    // 2 hole at (7, 7).
    for (int i = 0; i < 40; ++i) o.Add(size_t(i + 1), {2 + 5 * (i % 8), 2 + 5 * (i / 8), 2, 2});
    const SDL_Rect rect{0, 0, 40, 25};
    const std::span<const SDL_Rect> parts = o.Visible(0, rect);
    int pixels = 0;
    for (const SDL_Rect& p : parts) pixels += p.w * p.h;
    EXPECT_LT(pixels, 40 * 25);
    // The open area is 1000 - 160 = 840 pixels, the least that the parts may add up to.
    EXPECT_GE(pixels, 40 * 25 - 40 * 4);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool hole = x % 5 >= 2 && x % 5 < 4 && y % 5 >= 2 && y % 5 < 4;
            int in = 0;
            for (const SDL_Rect& p : parts) in += Inside(x, y, p);
            if (!hole) ASSERT_EQ(in, 1) << x << "," << y;
            else ASSERT_LE(in, 1) << x << "," << y;
        }
}

}  // namespace
}  // namespace windowtest
