#pragma once
// The toolkit's view of a Bitmap: a QImage over the same buffer, no copy.
// Valid while the Bitmap keeps its size.

#include <QImage>

#include "gfx/Bitmap.h"

QImage ImageView(Bitmap& bitmap);
QImage ImageView(const Bitmap& bitmap);

// A QColor for a Color, system colours resolved.
#include <QColor>
QColor ToQColor(Color c);
Color FromQColor(const QColor& c);
