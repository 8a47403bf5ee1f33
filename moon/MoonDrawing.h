#pragma once
// The picture of the Moon's phase: the disc's spans on a canvas, and the whole
// picture (background, colours for the age, view) that every caller draws.

#include <cstdint>
#include <string>

#include "gfx/Bitmap.h"
#include "gfx/Canvas.h"
#include "moon/MoonAge.h"

// The age to draw with on the smallest pictures (r = 8, 12, 16, 20), so a thin
// crescent is never drawn thinner than it can be seen; other radii keep age.
double AdjustAgeForRadius(double age, int r);

// Draws the disc of radius r centred on (r + 1, r + 1): lit on the right while
// waxing, on the left while waning, dark for ages up to 1 or from 29. Pixels
// outside the disc are left alone (the waning terminator may touch one column
// left of it); a picture of 2r + 2 pixels square holds everything. r <= 0 draws
// nothing. Leaves the pen at the last colour used. Allocates nothing.
void DrawMoon(Canvas& canvas, double age, int r, Color litColor, Color shadowColor);

// The lit and shadow colours for a moon age: white and grey near principal
// phases, the given colours otherwise.
struct MoonColors {
    std::int32_t lit = 0;
    std::int32_t shadow = 0;
};
MoonColors ColorsForAge(double age, bool principalPhase, std::int32_t moonColor,
                        std::int32_t moonShadowColor);

// The age as the gadget shows it: "%.2f" with a full stop whatever the locale.
std::u16string FormatAge(double age);

// How the picture is seen. The disc is drawn upright (lit on the right while
// waxing, as from the northern hemisphere), then:
// - mirrored swaps left and right across the bitmap's middle column, as seen
//   from the southern hemisphere (the whole bitmap, so a picture of odd size
//   keeps its disc where it has always been drawn);
// - angleDegrees turns what lies on the disc counter-clockwise on screen,
//   about the disc's centre, starting from the mirrored picture when mirrored
//   is set. The pixels covered stay exactly those of the unturned picture, so
//   the outline is the same at every angle; each covered pixel shows what the
//   unturned picture has at the point it turns from (no smoothing). 0 gives
//   the unturned pixels, 180 the colours of the picture mirrored about the
//   disc's centre.
struct MoonView {
    bool mirrored = false;
    double angleDegrees = 0.0;
};

// The disc's radius in pixels, and the radius whose thin-crescent rule
// applies (AdjustAgeForRadius): the same unless a caller draws a slightly
// smaller disc with a larger picture's rule (the tray's 16-pixel icon).
struct DiscSize {
    DiscSize(int r) : radius(r), crescentRadius(r) {}
    DiscSize(int r, int crescentRule) : radius(r), crescentRadius(crescentRule) {}
    int radius;
    int crescentRadius;
};

// The settings' colours: the background the whole bitmap is filled with, and
// the moon's lit and shadow colours before ColorsForAge.
struct PictureColors {
    Color background = 0;
    Color moon = 0;
    Color shadow = 0;
};

// Fills the whole picture with the background and draws the Moon of state on
// it: the disc of disc.radius centred on (radius + 1, radius + 1), in the
// colours for its age, seen as view says. The caller sizes the bitmap (2r + 2
// holds the disc). Allocates nothing.
void DrawPhasePicture(Bitmap& picture, const MoonState& state, DiscSize disc,
                      const PictureColors& colors, const MoonView& view = {});

// Whether the upright picture of this age is lit on the right (waxing, and
// the dark Moon, which has no lit side): the side a turn starts from.
bool DrawnLitOnTheRight(double age);
