#pragma once
// Bitmap routines of the owner-drawn button and the main window's panel
// painter. Channel arithmetic is integer arithmetic on 8-bit channels: a
// product divided by 256 truncates towards zero and the result is stored as
// its low 8 bits, so factors outside 0..256 wrap rather than saturate. Every
// routine that touches single pixels marks the bitmap as 24-bit first.

#include "gfx/Bitmap.h"
#include "gfx/Canvas.h"
#include "gfx/Color.h"

// useSource != 0: bitmap becomes a copy of source (size, format, pixels).
// Otherwise the whole bitmap is filled with color and keeps its size.
void FillBitmap(Bitmap& bitmap, int useSource, Color color, const Bitmap& source);

// Shades the outer ring (kind 0, 1 and 2) and an inner shadow ring (kind 0)
// of a raised (sunken 0) or sunken (sunken 1) edge; kind 2 darkens the whole
// outer ring. contrast is a ButtonContrast level 0..4 (strongest first);
// values outside are taken as the nearest level.
void BevelBitmap(Bitmap& bitmap, int sunken, int kind, int contrast);

// One-pixel frame along the outermost pixels. mode 1, 2 and 3 derive its
// colour from pixel (0, 0) (x 96/256, x 128/256, lightened by 160/256);
// mode 4 uses color; mode 0 and any other mode draw no frame.
void FrameBitmap(Bitmap& bitmap, Color color, int mode);

// Every channel times its factor / 256.
void ScaleBitmap(Bitmap& bitmap, int redFactor, int greenFactor, int blueFactor);

// Every channel v becomes v + (255 - v) x amount / 256.
void LightenBitmap(Bitmap& bitmap, int amount);

// The background under a control at (left, top) of size width x height in its
// parent's client coordinates: destination takes that size and holds the
// part of under that lies beneath the control; without a picture, and
// wherever the rectangle reaches beyond the picture, parentColor (resolved
// now) fills it.
void CaptureBackground(int left, int top, int width, int height, Color parentColor,
                       const Bitmap* under, Bitmap& destination);

// The resolved colour with every channel times its factor / 256. Note the
// order: blue first (the opposite of ScaleBitmap).
Color ScaleColor(Color color, int blueFactor, int greenFactor, int redFactor);

// A w x h area filled with c inside a one-pixel raised edge: light top row and
// left column, dark right column and bottom row.
void PaintRaisedPanel(Canvas& canvas, int w, int h, Color c);
