#pragma once
// Expected pictures for the drawing tests, described by their rings, and a
// pixel-by-pixel comparison that names the first pixels that differ.

#include <gtest/gtest.h>

#include <optional>

#include "gfx/Bitmap.h"

// A w x h picture seen as rings:
//   near:  row 0 and column 0, without the top-right and bottom-left corners
//   far:   the last row and the last column
//   farInner:  column w-2 and row h-2 inside the outer ring
//   nearInner: column 1 and row 1 inside the outer ring, off farInner
//   interior:  everything else
struct Rings {
    Color near;
    Color far;
    std::optional<Color> farInner;
    std::optional<Color> nearInner;
    Color interior;
};

// Rings whose outer ring is all one colour.
Rings Framed(Color frame, Color interior);
// One colour everywhere.
Rings Plain(Color colour);

Bitmap RingPicture(int w, int h, const Rings& r);
Bitmap PlainPicture(int w, int h, Color colour);
// The picture mirrored left to right.
Bitmap Mirrored(const Bitmap& b);
// Fills the rectangle x, y, w, h (clipped) with colour.
void PaintRect(Bitmap& b, int x, int y, int w, int h, Color colour);

::testing::AssertionResult SamePixels(const Bitmap& actual, const Bitmap& expected);
