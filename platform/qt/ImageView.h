#pragma once
// The toolkit's view of a Bitmap: a QImage over the same buffer, no copy.
// Valid while the Bitmap keeps its size.

#include <QImage>

#include "gfx/Bitmap.h"

QImage ImageView(Bitmap& bitmap);
QImage ImageView(const Bitmap& bitmap);

// The whole number of device pixels per logical one on a paint device, 1 at
// least.
class QPaintDevice;
class QPainter;
int WholeScale(const QPaintDevice& device);

// Each pixel of image as an exact factor x factor block (no smoothing),
// marked as drawn at that ratio, so it covers the image's logical size.
QImage PixelBlocks(const QImage& image, int factor);

// Draws a picture made at 1x at a logical point: each pixel becomes a block of
// the device's whole scale.
void DrawPixelBlocks(QPainter& painter, int x, int y, const QImage& image);

// A QColor for a Color, system colours resolved.
#include <QColor>
QColor ToQColor(Color c);
Color FromQColor(const QColor& c);
