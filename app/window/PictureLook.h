#pragma once
#include <map>
#include <string>
#include <string_view>

#include "app/window/PictureTemplate.h"

namespace app {

// What one catalogue entry says about the pictures it serves beyond the template: the
// colour set, the family whose items share a look whichever screen shows them, and fixed
// numbers or colours.
struct LookSource {
    std::string palette = "ui";
    std::string family;                          // empty: the sprite's name without its number
    std::map<std::string, double> numbers;       // the entry's own numbers ("kind": 2)
    std::map<std::string, std::string> colours;  // the entry's own colours ("main": "#e0558f")
};

// The number at the end of a sprite's name ("bride/hair_07" is 7); 0 when there is none.
int NumberOf(std::string_view spriteName);

// Where a button's mark sits across it: in the middle, or at the left of a wide button.
double IconCentre(double width, double height);

// The variables of one sprite's picture: its size (w, h), its number (n), the choices made
// from its family and number (style 0-2, pattern 0-3: plain, dots, pleats, flowers; trim
// 0-3: none, lace, beads, ribbon), three fixed fractions (r1-r3) and its colours (main,
// shade, deep, light, edge, accent, ink, skin, skinShade, hair), with the markup functions
// pattern(cx, top, halfWidthTop, bottom, halfWidthBottom), hem(cx, y, halfWidth),
// flower(cx, cy, r, colourIndex), star(cx, cy, r, points) and sparkle(cx, cy, r). Every
// choice comes from the name alone, so a picture is the same every run.
TemplateVars LookOf(std::string_view spriteName, const LookSource& source, double width, double height);

}  // namespace app
