/*
 * Works out a sprite's look from its name and its catalogue entry: colours, style numbers and
 * small pieces of SVG markup for the templates. LookOf hashes the family, reads the trailing
 * number, picks from the colour sets and lets the entry's own values replace the picks. It then
 * fills a Markup with the final values and returns functions that hold copies of it. There is no
 * random source or kept state, so the same input gives the same picture on every run; changing the
 * hash or the length or order of a set recolours existing sprites.
 */
#include "app/window/PictureLook.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <span>

namespace app {
namespace {

constexpr double kPi = 3.14159265358979;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Expects #rrggbb: "#e3b64a" gives 227, 182, 74. Text of another length or without the # becomes a
// light grey.
Rgb Parse(std::string_view hex) {
    if (hex.size() != 7 || hex[0] != '#') return {200, 200, 200};
    auto part = [&](size_t at) { return int(std::strtol(std::string(hex.substr(at, 2)).c_str(), nullptr, 16)); };
    return {part(1), part(3), part(5)};
}
std::string Hex(Rgb c) { return fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b); }
// t = 0 keeps a and t = 1 gives b; between them channels stay within 0..255, as Hex needs for two
// digits each. A channel of 251 taken 0.2 towards black is 200.8, rounded to 201.
Rgb Mix(Rgb a, Rgb b, double t) {
    auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// The colour sets items choose from; neighbours in a set are far apart.
using Palette = std::span<const std::string_view>;
constexpr std::string_view kDress[] = {"#fbf6ec", "#f6c9d0", "#f1dfc0", "#d9c6ee", "#bfdcf3", "#c8ecd9",
                                       "#e98aa6", "#e8c66a", "#d5d9e0", "#f8c39f", "#b9a4e0", "#9c2f4d",
                                       "#34477d", "#2f8f6b", "#f27d72", "#f4efe9"};
constexpr std::string_view kSkin[] = {"#f9dcc8", "#f1c7a5", "#e5b08a", "#d39a72",
                                      "#bd8259", "#a06a45", "#835234", "#fbe3d6"};
constexpr std::string_view kHair[] = {"#f1d58a", "#c98d4b", "#8a5a36", "#4a2f22", "#241a18",
                                      "#b0502f", "#d9d2cc", "#e6a0b8", "#7c4dbd", "#c46b2d"};
constexpr std::string_view kLips[] = {"#d8405a", "#e86a86", "#b8243f", "#f08c8c",
                                      "#c25576", "#9e2a52", "#ff7f6b", "#d96aa0"};
constexpr std::string_view kIris[] = {"#5a8fd6", "#4d9a6b", "#7a5230", "#3f5d7a",
                                      "#8a6ad0", "#2f2f3a", "#c08a3e", "#4ab0b8"};
constexpr std::string_view kMetal[] = {"#e3b64a", "#c9ced6", "#e7a58d", "#f2efe8", "#d8b04a", "#b8c4d8"};
constexpr std::string_view kGems[] = {"#d8334a", "#3a62d8", "#2fae74", "#9b4fd0", "#f4f1ea", "#f08ab0"};
constexpr std::string_view kFlower[] = {"#f7f3f0", "#f6b6c8", "#e8506f", "#f7d06a",
                                        "#c7a6e8", "#f29a5c", "#9fd1f2", "#fbe4e9"};
constexpr std::string_view kBackdrop[] = {"#fde7ef", "#e6f0fb", "#fdf3df", "#eee6fa",
                                          "#e3f6ec", "#fbe9e0", "#f3e3f7", "#e2f3f6"};
constexpr std::string_view kUi[] = {"#e0558f", "#8e5bd6", "#f3b43c", "#4fb5a5", "#5b8de0", "#ef6f5a"};
constexpr std::string_view kTrims[] = {"#e3b64a", "#ffffff", "#c9ced6", "#f4e3c1", "#e7a58d"};

// Unknown and empty names fall to the kUi set, so the result is never empty and LookOf can divide
// by its size.
Palette PaletteNamed(std::string_view name) {
    if (name == "dress") return kDress;
    if (name == "skin") return kSkin;
    if (name == "hair") return kHair;
    if (name == "lips") return kLips;
    if (name == "iris") return kIris;
    if (name == "metal") return kMetal;
    if (name == "flower") return kFlower;
    if (name == "backdrop") return kBackdrop;
    return kUi;
}

// Looks hang on these values staying the same from build to build, which std::hash doesn't
// promise. The unsigned wrap-around is part of the hash.
uint32_t Fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// Drops trailing digits and underscores and lowers the case, so "bride/Veil_12" and "bride/veil_3"
// are both of the family "bride/veil".
std::string FamilyOf(std::string_view name) {
    while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == '_')) name.remove_suffix(1);
    std::string out(name);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

double Arg(const std::vector<double>& a, size_t i, double fallback = 0) { return i < a.size() ? a[i] : fallback; }

// Everything the markup functions need of one item.
struct Markup {
    int pattern = 0, trim = 0;
    uint32_t seed = 0;
    std::string main, shade, deep, light, edge;

    // From 0 to 0.999, depending on the seed and i alone, so scattered flowers keep their places
    // each time the picture is drawn.
    double Fraction(int i) const { return double(Fnv1a(fmt::format("{}:{}", seed, i)) % 1000u) / 1000.0; }

    std::string Flower(double cx, double cy, double r, int colour) const {
        const std::string petal(kFlower[size_t(colour) % std::size(kFlower)]);
        const std::string inner = Hex(Mix(Parse(petal), {120, 60, 60}, 0.25));
        std::string out;
        for (int k = 0; k < 5; ++k) {
            // Starts at -90 degrees, which is the top because SVG's y runs down. Petals of radius
            // 0.48 r set 0.55 r out reach 1.03 r from the centre.
            const double a = kPi * 2 * k / 5 - kPi / 2;
            out += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}" stroke="{}" stroke-width="{}"/>)",
                               SvgNumber(cx + std::cos(a) * r * 0.55), SvgNumber(cy + std::sin(a) * r * 0.55),
                               SvgNumber(r * 0.48), petal, inner, SvgNumber(std::max(0.5, r * 0.06)));
        }
        out += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="#f3c94e"/>)", SvgNumber(cx), SvgNumber(cy),
                           SvgNumber(r * 0.28));
        return out;
    }
    // Gives path data for a d attribute, not an element. Corners alternate between r and r *
    // inner, starting at the top; five points make ten corners, 36 degrees apart.
    static std::string StarPath(double cx, double cy, double r, int points, double inner) {
        std::string d;
        for (int k = 0; k < points * 2; ++k) {
            const double a = kPi * k / points - kPi / 2, rr = k % 2 ? r * inner : r;
            d += fmt::format("{}{},{} ", k ? "L" : "M", SvgNumber(cx + std::cos(a) * rr), SvgNumber(cy + std::sin(a) * rr));
        }
        return d + "Z";
    }
    // Inside a trapezoid: dots in rows, pleats fanning down, or scattered small flowers.
    std::string Pattern(const std::vector<double>& a) const {
        // The arguments are the centre x, then y and half width at the top, then y and half width
        // at the bottom. Pattern 0 draws nothing.
        const double cx = Arg(a, 0), top = Arg(a, 1), hwTop = Arg(a, 2), bottom = Arg(a, 3), hwBottom = Arg(a, 4);
        const double height = bottom - top;
        if (height <= 0) return {};
        // Half the width at y, on a straight line between the ends: with 50 at the top and 150 at
        // the bottom it is 100 midway. The height test above keeps the division valid.
        auto halfAt = [&](double y) { return hwTop + (hwBottom - hwTop) * (y - top) / height; };
        std::string out;
        if (pattern == 1) {
            // A height of 280 gives 14 rows 20 apart, from 12 to 272 below the top. Under 140 the
            // step stays at 10 and the rows get fewer.
            const double step = std::max(10.0, height / 14);
            int row = 0;
            for (double y = top + step * 0.6; y < bottom - step * 0.3; y += step, ++row) {
                const double hw = halfAt(y) * 0.86;
                const double shift = row % 2 ? step * 0.5 : 0;
                for (double x = cx - hw + shift; x <= cx + hw; x += step)
                    out += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}" fill-opacity="0.75"/>)", SvgNumber(x),
                                       SvgNumber(y), SvgNumber(step * 0.16), light);
            }
        } else if (pattern == 2) {
            constexpr int kLines = 9;
            for (int i = 1; i < kLines; ++i) {
                // Runs from -7/9 to 7/9 over the eight lines, so none falls on a side or on the
                // centre.
                const double f = double(i) / kLines * 2 - 1;
                out += fmt::format(R"(<path d="M{},{} L{},{}" stroke="{}" stroke-opacity="0.45" stroke-width="{}" fill="none"/>)",
                                   SvgNumber(cx + hwTop * f * 0.9), SvgNumber(top + height * 0.04),
                                   SvgNumber(cx + hwBottom * f * 0.92), SvgNumber(bottom - height * 0.02), shade,
                                   SvgNumber(std::max(1.5, hwBottom / 40)));
            }
        } else if (pattern == 3) {
            // Height times the sum of the half widths is the trapezoid's area, and each 4200 of it
            // gets a flower, within 4 to 26. Height 300 with half widths 60 and 140 gives 60000,
            // so 14 flowers of radius about 14.4.
            const int count = std::clamp(int(height * (hwTop + hwBottom) / 4200), 4, 26);
            const double r = std::clamp(std::sqrt(height * (hwTop + hwBottom) / count) * 0.22, 5.0, 22.0);
            for (int i = 0; i < count; ++i) {
                // Even indices place a flower vertically and odd ones sideways, so the two draws
                // are separate. Keeping r from the edges holds the flowers inside the shape.
                const double y = top + r + (height - 2 * r) * Fraction(i * 2);
                const double hw = std::max(0.0, halfAt(y) - r);
                out += Flower(cx + (Fraction(i * 2 + 1) * 2 - 1) * hw, y, r, int(seed % 8u) + i % 3);
            }
        }
        return out;
    }
    // Along a hem: lace scallops, a row of beads or a ribbon band.
    std::string Hem(const std::vector<double>& a) const {
        const double cx = Arg(a, 0), y = Arg(a, 1), hw = Arg(a, 2);
        if (hw <= 0) return {};
        std::string out;
        if (trim == 1) {
            const int count = std::max(4, int(hw / 14));
            const double r = hw / count;
            std::string d = fmt::format("M{},{} ", SvgNumber(cx - hw), SvgNumber(y));
            for (int i = 0; i < count * 2; ++i) d += fmt::format("a{},{} 0 0 0 {},0 ", SvgNumber(r), SvgNumber(r), SvgNumber(r * 2));
            out += fmt::format(R"(<path d="{}Z" fill="{}" stroke="{}" stroke-width="1.5"/>)", d, light, edge);
        } else if (trim == 2) {
            // A half width of 110 gives count 10: 21 beads, 11 apart, of radius 4.4. At 0.4 of the
            // spacing neighbours don't touch.
            const int count = std::max(5, int(hw / 11));
            for (int i = 0; i <= count * 2; ++i)
                out += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="{}" stroke="{}" stroke-width="1"/>)",
                                   SvgNumber(cx - hw + hw * i / count), SvgNumber(y - 4), SvgNumber(std::min(6.0, hw / count * 0.4)),
                                   edge, deep);
        } else if (trim == 3) {
            out += fmt::format(R"(<path d="M{},{} L{},{} L{},{} L{},{} Z" fill="{}"/>)", SvgNumber(cx - hw), SvgNumber(y - 14),
                               SvgNumber(cx + hw), SvgNumber(y - 14), SvgNumber(cx + hw), SvgNumber(y - 2), SvgNumber(cx - hw),
                               SvgNumber(y - 2), edge);
        }
        return out;
    }
};

}  // namespace

// In a 400 x 100 box the icon sits near the left, at 60; in a 200 x 100 box it sits in the middle,
// at 100.
double IconCentre(double width, double height) { return width > 2.5 * height ? height * 0.6 : width / 2; }

// "veil_012" gives 12. A name without digits at its end gives 0, and so does one with more than
// six, which keeps stoi and the products in LookOf within int.
int NumberOf(std::string_view name) {
    size_t end = name.size(), start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    if (start == end || end - start > 6) return 0;
    return std::stoi(std::string(name.substr(start)));
}

TemplateVars LookOf(std::string_view spriteName, const LookSource& source, double width, double height) {
    // Sprites given the same family share h, so with the same palette, equal numbers get the same
    // picked colour whatever their names.
    const std::string family = source.family.empty() ? FamilyOf(spriteName) : source.family;
    const uint32_t h = Fnv1a(family);
    const int n = NumberOf(spriteName);
    const Palette palette = PaletteNamed(source.palette);
    const size_t count = palette.size();
    // The step, 5 or for the ten hair colours 3, shares no factor with the size of the set, so
    // consecutive numbers go through every colour before one returns. Hair items 1 to 4 lie 3, 6,
    // 9 and 2 places past the family's start. A new set size has to keep this.
    const size_t index = (h % count + size_t(n) * (count % 5 ? 5 : 3)) % count;

    TemplateVars v;
    // What the templates' optional numbers are when an entry leaves them out.
    v.numbers = {{"inset", 0}, {"opacity", 1}, {"fill", 0},  {"icon", 0},   {"torso", 1},  {"short", 0},
                 {"bodice", 1}, {"layers", 0}, {"flowers", 0}, {"kind", 0}, {"boy", 0},    {"motif", 0},
                 {"frame", 1},  {"len", 470},  {"spread", 250}, {"ring", 0}, {"legs", 1}};
    // With the 16 dress colours, the item one round later has its style moved by 16 + 1 = 17, not
    // a multiple of 3, so the colour comes back in another style. In pattern, 3 shares no factor
    // with 4, so four items in a row get four patterns.
    v.numbers.insert({{"icx", IconCentre(width, height)},
                      {"w", width},
                 {"h", height},
                 {"n", n},
                 // Past a whole round of colours the styles move on, so no two items match.
                 {"style", double((n + int(h % 3u) + std::max(0, n - 1) / int(count) * (count % 3 == 1 ? 1 : 2)) % 3)},
                 {"pattern", double((n * 3 + int(h % 4u)) % 4)},
                 {"trim", double((n + int((h >> 4) % 4u)) % 4)}});
    // Hashes the whole name, number included, so items of one family can differ in r1 to r3. Each
    // of those takes one byte of the hash, scaled to 0..1.
    const uint32_t seed = Fnv1a(spriteName);
    for (int i = 1; i <= 3; ++i) v.numbers[fmt::format("r{}", i)] = double((seed >> (i * 8)) % 256u) / 255.0;
    // An entry's numbers replace the defaults and picks above, and must do so before Markup reads
    // pattern and trim.
    for (const auto& [k, value] : source.numbers) v.numbers[k] = value;

    // An entry's own main colour gives its shades too.
    const auto own = source.colours.find("main");
    const Rgb main = Parse(own != source.colours.end() ? own->second : palette[index]);
    const Rgb edge = Parse(kTrims[(h / 7 + size_t(n)) % std::size(kTrims)]);
    // A trim equal to the main colour would vanish against it, so it is darkened instead. The
    // accent lies half the palette away from the picked colour.
    v.texts = {{"main", Hex(main)},
               {"shade", Hex(Mix(main, {0, 0, 0}, 0.2))},
               {"deep", Hex(Mix(main, {0, 0, 0}, 0.45))},
               {"light", Hex(Mix(main, {255, 255, 255}, 0.55))},
               {"edge", Hex(edge == main ? Mix(main, Rgb{0, 0, 0}, 0.3) : edge)},
               {"accent", std::string(palette[(index + count / 2) % count])},
               {"gem", std::string(kGems[(size_t(n) + h) % std::size(kGems)])},
               {"ink", "#3b2a3d"},
               {"skin", std::string(kSkin[size_t(n) % std::size(kSkin)])},
               {"skinShade", Hex(Mix(Parse(kSkin[size_t(n) % std::size(kSkin)]), {120, 60, 50}, 0.3))},
               {"hair", std::string(kHair[(size_t(n) * 3) % std::size(kHair)])}};
    // Comes last so that an entry's colours win over derived ones; its main has already shaped
    // shade, deep and light above.
    for (const auto& [k, value] : source.colours) v.texts[k] = value;

    Markup m;
    // Read from the maps after the entry's values went in, so the markup functions and the plain
    // values agree.
    m.pattern = int(v.numbers["pattern"]), m.trim = int(v.numbers["trim"]), m.seed = seed;
    m.main = v.texts["main"], m.shade = v.texts["shade"], m.deep = v.texts["deep"], m.light = v.texts["light"],
    m.edge = v.texts["edge"];
    // The functions leave with the returned vars and outlive this call, so each holds its own copy
    // of m.
    v.markup["pattern"] = [m](const std::vector<double>& a) { return m.Pattern(a); };
    v.markup["hem"] = [m](const std::vector<double>& a) { return m.Hem(a); };
    v.markup["flower"] = [m](const std::vector<double>& a) {
        return m.Flower(Arg(a, 0), Arg(a, 1), Arg(a, 2, 10), int(Arg(a, 3)));
    };
    v.markup["star"] = [m](const std::vector<double>& a) {
        return Markup::StarPath(Arg(a, 0), Arg(a, 1), Arg(a, 2, 10), std::max(3, int(Arg(a, 3, 5))), 0.45);
    };
    v.markup["sparkle"] = [m](const std::vector<double>& a) {
        return Markup::StarPath(Arg(a, 0), Arg(a, 1), Arg(a, 2, 10), 4, 0.3);
    };
    return v;
}

}  // namespace app
