#pragma once
// The picture of the Moon's phase on a canvas.

#include "gfx/Canvas.h"

// The age to draw with on the smallest pictures (r = 8, 12, 16, 20), so a thin
// crescent is never drawn thinner than it can be seen; other radii keep age.
double AdjustAgeForRadius(double age, int r);

// Draws the disc of radius r centred on (r + 1, r + 1): lit on the right while
// waxing, on the left while waning, dark for ages up to 1 or from 29. Pixels
// outside the disc are left alone (the waning terminator may touch one column
// left of it); a picture of 2r + 2 pixels square holds everything. r <= 0 draws
// nothing. Leaves the pen at the last colour used. Allocates nothing.
void DrawMoon(Canvas& canvas, double age, int r, Color litColor, Color shadowColor);
