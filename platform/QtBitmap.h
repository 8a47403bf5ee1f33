#pragma once
// The toolkit's view of a Bitmap: a QImage over the same buffer, no copy.
// Valid while the Bitmap keeps its size.

#include <QImage>

#include "Bitmap.h"

QImage ImageView(Bitmap& bitmap);
QImage ImageView(const Bitmap& bitmap);

// A QColor for a TColor, system colours resolved.
#include <QColor>
QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);
