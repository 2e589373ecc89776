#pragma once
#include "app/window/Placeholder.h"

namespace app {

// Whether a text reads on what lies under it, by the contrast of their luminances (1 for
// the same colour, 21 for black on white).
double RelativeLuminance(Rgba8 c);
double ContrastRatio(Rgba8 a, Rgba8 b);
// Below this, a text is hard to read at a glance.
constexpr double kReadableContrast = 3.0;

// A colour laid over an opaque one: the opaque colour a person sees there.
Rgba8 Over(Rgba8 top, Rgba8 below);

// The text's own colour where it reads on the background; else a near-black or a white,
// whichever reads better, at the text's own alpha.
Rgba8 ReadableTextColor(Rgba8 wanted, Rgba8 background);

}  // namespace app
