#pragma once
// Bitmap routines of the owner-drawn button and the main window's panel
// painter. Channel arithmetic is integer arithmetic on 8-bit channels: a
// product divided by 256 truncates towards zero and the result is stored as
// its low 8 bits, so factors outside 0..256 wrap rather than saturate. Every
// routine that touches single pixels marks the bitmap as 24-bit first.

#include "gfx/Bitmap.h"
#include "gfx/Canvas.h"
#include "gfx/Color.h"

// Strength of edge shading and frame darkening, strongest first. Fixed to
// int, so that a level outside the list, as a stored form might hold, is still
// a value: it is taken as the nearest level.
enum class ButtonContrast : int { Clear, Normal, Soft1, Soft2, Soft3 };
constexpr int kContrastLevels = 5;

// The index 0..4 of a contrast level, values outside taken as the nearest.
int ContrastLevel(ButtonContrast contrast);

enum class Edge { Raised, Sunken };

// Which rings a bevel shades: Double the outer ring and an inner shadow ring,
// Single the outer ring only, Dark the outer ring darkened all round.
enum class BevelKind : int { Double, Single, Dark };

// Where a frame's colour comes from: pixel (0, 0) times 96/256 (CornerDark),
// times 128/256 (CornerHalf) or lightened by 160/256 (CornerLight), or the
// colour given (Given). None, and any value outside the list, draws no frame.
enum class FrameMode : int { None, CornerDark, CornerHalf, CornerLight, Given };

// useSource: bitmap becomes a copy of source (size, format, pixels).
// Otherwise the whole bitmap is filled with color and keeps its size.
void FillBitmap(Bitmap& bitmap, bool useSource, Color color, const Bitmap& source);

// Shades the rings of a raised or sunken edge as kind says, each channel by
// the light, dark and shadow factors of the contrast level.
void BevelBitmap(Bitmap& bitmap, Edge edge, BevelKind kind, ButtonContrast contrast);

// One-pixel frame along the outermost pixels, its colour as mode says.
void FrameBitmap(Bitmap& bitmap, Color color, FrameMode mode);

// Every channel times its factor / 256 (256 keeps it).
void ScaleBitmap(Bitmap& bitmap, int redFactor, int greenFactor, int blueFactor);

// Every channel v becomes v + (255 - v) x amount / 256 (0 keeps it, 256 is
// white).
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
